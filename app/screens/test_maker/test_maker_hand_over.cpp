/*
 * Builds, from one set of choices, both the request that has the server generate a test and the
 * local record that describes that test. The series ids and the trimmed time go into both, so the
 * two agree. The request lists a count per section, while the record carries only their sum.
 */
#include "app/screens/test_maker/test_maker_hand_over.h"

#include "toolkit/time/clock.h"

#include <numeric>

namespace {

// The record of a test the server generates: its results are shown, its
// other switches are off, its texts empty.
TestTitleData customTest(const QString& testSeriesIds, const QString& time, qint64 questions)
{
    // Read once, so that the start and end times of the record are exactly equal.
    const QDateTime now = tk::now();
    // The switches are JSON strings, "1" and "0", not booleans or numbers; the blank value is
    // likewise an empty string rather than null.
    const tk::Json on = "1";
    const tk::Json off = "0";
    const tk::Json empty = "";
    TestTitleData test;
    test.title = "Custom Test";
    test.testSeriesId = testSeriesIds;
    test.time = time;
    test.questions = QString::number(questions);
    test.fromTestMaker = true;
    test.isPaid = on;
    test.isCompleted = false;
    test.isTestAttempted = false;
    test.dateTime = now;
    test.enddatetime = now;
    // The loops go through pointers to the record's own fields, so each assignment changes the
    // test itself. A Json field added to the record gets its value here only if it is put in one
    // of these three lists.
    for (tk::Json* shown : {&test.showResult, &test.showSolutions, &test.showSolutionsImage, &test.showSolutionsPdf,
                            &test.showSectionselector})
        *shown = on;
    for (tk::Json* zero : {&test.freeFlag,
                           &test.attemptEnabled,
                           &test.attemptMandatory,
                           &test.maxTestAttempt,
                           &test.remainingAttempt,
                           &test.marks,
                           &test.partialMarking,
                           &test.cutoffScore,
                           &test.minimumsection,
                           &test.maximumsection,
                           &test.shuffleQuestions,
                           &test.showPause,
                           &test.showRank,
                           &test.showPercentile,
                           &test.showTotalStudents,
                           &test.showSolutionsVideo,
                           &test.saveFlag,
                           &test.enableCalculator,
                           &test.enableQuestionpaper,
                           &test.telegramRank,
                           &test.telegramScore})
        *zero = off;
    for (tk::Json* blank : {&test.id, &test.thumbnail, &test.language, &test.examTheme, &test.uiType, &test.password,
                            &test.pdfUrl, &test.partialScoringScheme, &test.telegramLink, &test.testSubjectId,
                            &test.testQuestionsUrl, &test.testQuestionsUrl2, &test.testSolutionsVideo,
                            &test.testSolutionsImage, &test.testSolutionsPdf, &test.testSolutionsPdf2})
        *blank = empty;
    return test;
}

} // namespace

TestMakerHandOver testMakerHandOver(const QString& testSeriesIds, const QList<TestMakerSectionData>& sections,
                                    const QList<qint64>& counts, const QString& time)
{
    // Starting from an explicit array makes an empty choice of sections give an empty array.
    tk::Json chosen = tk::Json::array();
    // Sections and counts are paired by position, and counts.value(i) gives 0 where the count list
    // is shorter. Counts of 10 and 15 are sent as the texts "10" and "15", and the record's total
    // becomes "25".
    for (qsizetype i = 0; i < sections.size(); ++i)
        chosen.push_back(
            {{"section_id", sections.at(i).sectionId}, {"number_of_questions", QString::number(counts.value(i))}});
    const QString trimmed = time.trimmed();
    // The qint64 start value sets the type of the sum; a plain 0 would add up in int.
    const qint64 questions = std::accumulate(counts.begin(), counts.end(), qint64(0));
    return {.body = {{"test_series_id", testSeriesIds}, {"test_sections", chosen}, {"total_time", trimmed}},
            .test = customTest(testSeriesIds, trimmed, questions)};
}
