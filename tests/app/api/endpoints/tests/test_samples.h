/*
 * Builds the JSON records that the model tests read directly and the endpoint tests serve as
 * replies. Each function returns a fresh value, so a test may overwrite or spoil a key without
 * affecting another test. Larger records are put together from smaller ones, sectionJson inside
 * answerPaperJson and attemptJson inside resultAttemptJson, so a change to a small one also
 * reaches the larger.
 */
#pragma once

#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "tests/app/api/endpoints/reply_samples.h"
#include "toolkit/json/json.h"

#include <QString>

// Records of the test endpoints' replies as the server sends them.
namespace samples {

// One question of a paper file, with every key the file carries.
inline tk::Json questionJson()
{
    // Going through toJson also writes the fields not set here. The initializers must follow the
    // order in which the model declares its members, or this does not compile.
    return TestQuestionPaperResponse{.id = QStringLiteral("q1"),
                                     .testSeriesId = QStringLiteral("7"),
                                     .testId = QStringLiteral("t1"),
                                     .questionType = QStringLiteral("1"),
                                     .question = QStringLiteral("<p>2 + 2?</p>"),
                                     .option1 = QStringLiteral("4"),
                                     .option2 = QStringLiteral("5"),
                                     .answer = QStringLiteral("1"),
                                     .sectionId = QStringLiteral("3"),
                                     .positiveMarks = QStringLiteral("2"),
                                     .negativeMarks = QStringLiteral("0.5")}
        .toJson();
}

inline tk::Json testTitleJson()
{
    // The two dates differ in form, one with a blank and one with a T, so a single read covers
    // both. There is no result_date_time, and the round-trip test expects null for it.
    return json(R"({"id":"t1","title":"Mock 1","test_series_id":"7","time":"30+30","is_completed":false,)"
                R"("is_test_attempted":true,"date_time":"2024-05-01 10:00:00","enddatetime":"2024-05-02T10:00:00",)"
                R"("test_questions_url":"https://files.example/t1.json"})");
}

inline tk::Json sectionJson()
{
    return json(R"({"section_id":"3","section_image_link":"","section_title":"Quant","max_question":20,)"
                R"("cutoff_score":"10","is_optional":"0","part_title":"Part A"})");
}

// An answer file: the paper of one section with one answered question.
inline tk::Json answerPaperJson()
{
    // The types are part of the sample: question_number and option_number are numbers, while the
    // marks and state are texts, and the readers are tested on exactly this mix.
    tk::Json question = json(R"({"answer":"1","concept":"","difficulty_level":"easy","exam":"","image_link_1":"",)"
                             R"("image_link_2":"","image_link_3":"","negative_marks":"0.5","positive_marks":"2",)"
                             R"("question":"<p>2 + 2?</p>","question_id":"q1","question_number":1,)"
                             R"("question_type":"1","report_count":"0","state":"2","subject":"Maths",)"
                             R"("options":[{"option":"4","option_image":"","option_number":1,"optionval":"",)"
                             R"("selected":true}],"topic":""})");
    tk::Json section = sectionJson();
    // Replaces the 20 from sectionJson, so the answer file differs from the plain section in this
    // value too.
    section["max_question"] = -1;
    section["questions"] = tk::Json::array({question});
    section["translation"] = tk::Json::array();
    tk::Json paper = json(R"({"completed":false,"current_section_position":-1,"exam_theme":"ssc","free_flag":"1",)"
                          R"("id":"t1","marks":"2","questions":"1","test_series_id":"7","time":"30",)"
                          R"("time_remaining":12,"title":"Mock 1"})");
    paper["test_sections"] = tk::Json::array({section});
    paper["test_sections_overview"] = tk::Json::array();
    paper["version"] = "2";
    return paper;
}

inline tk::Json attemptJson()
{
    // The two times are half an hour apart and use both separators; tests overwrite one of them to
    // check how dates are read.
    return json(R"({"id":"90","test_id":"t1","user_id":"41","is_completed":"1","is_attempted":"1","answer":"",)"
                R"("answer_url":"https://files.example/a.json","time_remaining":"12","marks":"12.0",)"
                R"("started_on":"2024-05-01 10:00:00","updated_on":"2024-05-01T10:30:00"})");
}

// The stored attempt as the results read it: the submitted one and its
// revaluation.
inline tk::Json resultAttemptJson()
{
    tk::Json attempt = attemptJson();
    attempt["is_revaluated"] = "0";
    attempt["deleted"] = "0";
    // Equal to the marks of the attempt, in keeping with is_revaluated being "0".
    attempt["updated_marks"] = "12.0";
    return attempt;
}

} // namespace samples
