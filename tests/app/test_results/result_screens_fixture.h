/*
 * Supplies the figures, rank data, top scorers and test record that the result screen tests feed
 * to the screens. The functions are independent and return fresh values, so a test can change its
 * copy without touching another's. Expected texts in the tests are worked out from these numbers
 * and links, so a change here has to be carried over to them.
 */
#pragma once

#include "app/models/tests/overview_entity.h"
#include "app/models/tests/rank_data.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/tests/top_scorers_model.h"

#include <QList>

namespace result_screens {

// Wrong and unattempted times are fixed at 40 and 5 seconds, and the total is the correct time
// plus 45. With 65 seconds for correct answers the total is 110, which the time grid shows as
// "01:50 sec".
inline SectionOverviewEntity section(const char* name, double score, qint64 correct, qint64 incorrect,
                                     qint64 unattempted, qint64 correctSeconds)
{
    SectionOverviewEntity made;
    made.sectionName = QString::fromUtf8(name);
    made.score = score;
    made.correct = correct;
    made.incorrect = incorrect;
    made.unattempted = unattempted;
    made.correctAnswerTimeConsumed = correctSeconds;
    made.wrongAnswerTimeConsumed = 40;
    made.unAttemptedAnswerTimeConsumed = 5;
    made.totalTimeConsumed = correctSeconds + 45;
    made.cutoffScore = QStringLiteral("8");
    return made;
}

// A result of 12.5 out of 40 over two sections.
inline OverviewEntity twoSectionOverview()
{
    OverviewEntity overview;
    // The score and counts are the sums of the two sections below: 9.5 + 3 = 12.5, 4 + 2 correct,
    // 1 + 2 incorrect, 5 + 6 unattempted. The total time is the sum of the three times above it:
    // 325 + 150 + 45 = 520.
    overview.score = 12.5;
    overview.total = 40;
    overview.correct = 6;
    overview.incorrect = 3;
    overview.unattempted = 11;
    overview.correctAnswerTimeConsumed = 325;
    overview.wrongAnswerTimeConsumed = 150;
    overview.unAttemptedAnswerTimeConsumed = 45;
    overview.totalTimeConsumed = 520;
    overview.sectionOverviewEntityList = {section("Quantitative Aptitude", 9.5, 4, 1, 5, 65),
                                          section("Reasoning", 3, 2, 2, 6, 260)};
    return overview;
}

// The fields are taken as JSON values so a test can pass text, a whole number, a decimal or null,
// and check how each form is written out.
inline RankData rank(tk::Json rank, tk::Json total, tk::Json percentile)
{
    return {.rank = std::move(rank), .total = std::move(total), .percentile = std::move(percentile)};
}

// Marks fall by 3 for each rank: the first scorer has 97 and the seventh 79. A count of 0 gives an
// empty list.
inline QList<TopScorersModel> scorers(int count)
{
    QList<TopScorersModel> made;
    for (int index = 1; index <= count; ++index)
        made.append({.name = QStringLiteral("Scorer %1").arg(index),
                     .photo = "",
                     .marks = QString::number(100 - index * 3),
                     .rank = QString::number(index)});
    return made;
}

// A test that shows its rank, solutions and both PDFs.
inline TestTitleData resultRecord()
{
    TestTitleData test;
    test.id = "7201";
    test.title = "Sectional Mock 2";
    test.testSeriesId = "40";
    // Switches are written as the text "1". The image switch and the percentile switch are not set
    // here; tests that need them set them on their copy.
    test.showRank = "1";
    test.showSolutions = "1";
    test.showSolutionsPdf = "1";
    test.testSolutionsPdf = "https://cdn.test/solutions.pdf";
    test.testSolutionsPdf2 = "https://cdn.test/solutions-2.pdf";
    test.showSolutionsVideo = "1";
    test.testSolutionsVideo = "https://cdn.test/solutions.mp4";
    test.testSolutionsLink = "https://quorvel.test/solutions/7201";
    test.saveFlag = "1";
    return test;
}

} // namespace result_screens
