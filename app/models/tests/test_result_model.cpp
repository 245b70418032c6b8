/*
 * Reads the analysis document top down: TestResultModel::fromJson checks the outer keys and passes
 * each nested part to the fromJson of its own type. A tk::FormatError from a nested part is not
 * caught here, so a caller gets a complete result or none.
 */
#include "app/models/tests/test_result_model.h"

#include "toolkit/json/strict_reader.h"

MarksDistributionModel MarksDistributionModel::fromJson(const tk::Json& json)
{
    // The discarded read of "from_marks" is there for its check; without it, a number under that
    // key would pass unnoticed.
    const tk::StrictReader read(json);
    (void)read.optText("from_marks");
    return {.toMarks = read.optText("to_marks"), .count = read.optText("count")};
}

RankPredictorModel RankPredictorModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The mark may be empty, but a rank must be present: "3" as a text fails where 3 reads.
    return {.marks = read.optText("marks"), .rank = read.integer("rank")};
}

CompareDataModel CompareDataModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Raw reads do no kind check, so 12 and "12" are both kept, each as it came.
    return {.totalScore = read.raw("total_score"),
            .score = read.raw("score"),
            .accuracy = read.raw("accuracy"),
            .totalCorrect = read.raw("total_correct"),
            .correct = read.raw("correct"),
            .totalWrong = read.raw("total_wrong"),
            .wrong = read.raw("wrong"),
            .totalTime = read.raw("total_time"),
            .timeTaken = read.raw("time_taken")};
}

CompareModel CompareModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.topper = read.record("topper", &CompareDataModel::fromJson),
            .average = read.record("average", &CompareDataModel::fromJson)};
}

TestResultModel TestResultModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    (void)read.text("title");
    (void)read.text("totalAttempts");
    (void)read.text("totalMarks");
    (void)read.text("highestMarks");
    // The distribution points sit one level deeper than the predictions, under "data" inside
    // "marksDistData", hence the extra object step.
    return {.marksDistData = read.object("marksDistData").records("data", &MarksDistributionModel::fromJson),
            .rankPredictor = read.records("rankPredictor", &RankPredictorModel::fromJson),
            .compare = read.record("compare", &CompareModel::fromJson)};
}
