/*
 * Rebuilds a computed test result from JSON, asks the platform for the student's rank and then for
 * the top scorers, and pushes either the tabbed classic screen or the new one. The text is parsed
 * in the caller's own call, before the coroutine starts. The two requests run one after the other,
 * and the screen is made only when both have answered.
 */
#include "tests/e2e/driver/e2e_result_opening.h"

#include "app/api/network_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/answer_summary_type.h"
#include "app/screens/test_series/new_test_result/new_test_result.h"
#include "app/screens/test_series/new_test_result/top_scorers.h"
#include "app/screens/test_series/test_results/answers_summary_tab.h"
#include "app/screens/test_series/test_results/test_overview_tab.h"
#include "app/screens/test_series/test_results/test_result.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"
#include "toolkit/json/lenient_reader.h"
#include "toolkit/text/dart_text.h"

#include <QPointer>

namespace {

// The whole test and its sections carry the same seven counters under the same keys, so one
// template fills either type.
template<typename Summary>
void readE2eCounts(const tk::LenientReader& read, Summary& summary)
{
    summary.correct = read.integer("correct");
    summary.incorrect = read.integer("incorrect");
    summary.unattempted = read.integer("unattempted");
    summary.correctAnswerTimeConsumed = read.integer("correctAnswerTimeConsumed");
    summary.wrongAnswerTimeConsumed = read.integer("wrongAnswerTimeConsumed");
    summary.unAttemptedAnswerTimeConsumed = read.integer("unAttemptedAnswerTimeConsumed");
    summary.totalTimeConsumed = read.integer("totalTimeConsumed");
}

OverviewEntity e2eOverview(const tk::Json& json)
{
    const tk::LenientReader read(json);
    OverviewEntity overview;
    overview.score = read.number("score");
    overview.total = read.number("total");
    readE2eCounts(read, overview);
    // The callback makes one entity per record, reading from the section's own object and not from
    // the enclosing overview.
    overview.sectionOverviewEntityList = read.records("sectionOverviewEntityList", [](const tk::Json& item) {
        const tk::LenientReader section(item);
        SectionOverviewEntity made;
        made.sectionName = section.text("sectionName");
        made.sectionId = section.text("sectionId");
        made.score = section.number("score");
        // A section's total is read as an integer, while the total of the whole test above is read
        // as a number.
        made.total = section.integer("total");
        made.cutoffScore = section.text("cutoff_score");
        readE2eCounts(section, made);
        return made;
    });
    return overview;
}

QWidget* classicResult(const OverviewEntity& overview, const RankData& rank, const TestTitleData& test,
                       const QList<TopScorersModel>& scorers)
{
    const QString testId = tk::dartText(test.id);
    const QString seriesId = tk::dartText(test.testSeriesId);
    // Captures by reference, which holds because the lambda is called only within this function.
    const auto answers = [&](AnswerSummaryType kind) {
        return new AnswersSummaryTab({.testId = testId, .testSeriesId = seriesId, .kind = kind});
    };
    // Titles and pages are listed in the same order, five of each; a tab added to one list needs
    // its partner at the same place in the other.
    return new TestResult({QStringLiteral("Overview"), QStringLiteral("Correct"), QStringLiteral("Incorrect"),
                           QStringLiteral("Unattempted"), QStringLiteral("Top Scorers")},
                          {new TestOverviewTab(overview, &rank, test), answers(AnswerSummaryType::correct),
                           answers(AnswerSummaryType::incorrect), answers(AnswerSummaryType::unattempted),
                           new TopScorers({.scorers = scorers})});
}

// The coroutine owns the request and tracks the page by QPointer, as both are used after it has
// suspended.
QCoro::Task<> openResult(QPointer<QWidget> page, tk::Json request)
{
    const TestTitleData test = TestTitleData::fromJson(request.at("test"));
    const OverviewEntity overview = e2eOverview(request.at("overview"));
    const QString testId = tk::dartText(test.id);
    const NetworkHelper network;
    // The marks sent are the score from the request, so a test that changes the score there also
    // changes the rank it asks for.
    QCoro::Task<RankData> rankRequest = network.getUserTestRank({{"test_id", testId},
                                                                 {"user_id", LocalRepo().getUserId()},
                                                                 {"marks", tk::dartText(overview.score)},
                                                                 {"test_series_id", tk::dartText(test.testSeriesId)}});
    const RankData rank = co_await std::move(rankRequest);
    QCoro::Task<QList<TopScorersModel>> scorersRequest = network.getTopTestScorers({{"test_id", testId}});
    const QList<TopScorersModel> scorers = co_await std::move(scorersRequest);
    // The page may have been closed during either request; nothing is opened then. A request that
    // throws ends the coroutine before this point.
    if (!page)
        co_return;
    // A request without "classic" opens the new screen.
    if (request.value("classic", false)) {
        moveTo(page, classicResult(overview, rank, test, scorers));
        co_return;
    }
    moveTo(page,
           new NewTestResult({.overview = overview, .topScorers = scorers, .rank = rank, .test = test}, TestHelper()));
}

} // namespace

void openE2eTestResult(QWidget* page, const QString& json)
{
    tk::detach(openResult(page, tk::parseJson(json)));
}
