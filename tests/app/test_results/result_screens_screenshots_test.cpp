// The new and the classic result screens on the test display, for a person
// to look at: each picture goes to the folder named by
// LINDMAR_SCREENSHOT_DIR.

#include "app/screens/test_series/new_test_result/mark_distribution.h"
#include "app/screens/test_series/new_test_result/new_test_result.h"
#include "app/screens/test_series/new_test_result/top_scorers.h"
#include "app/screens/test_series/test_results/test_overview_tab.h"
#include "app/screens/test_series/test_results/test_result.h"
#include "app/ui/loading.h"
#include "app/ui/test_title/test_result_ui/section_stats_card.h"
#include "tests/app/test_results/result_fixture.h"
#include "tests/app/test_results/result_screens_fixture.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace result_screens;
using namespace std::chrono_literals;
using ts::FakeReply;

// Waits on a condition that is never true, so the wait always runs its full time. The result is
// discarded because it can only report that the condition was not met.
void settleScreen(std::chrono::milliseconds time = 700ms)
{
    (void)ts::waitFor([] { return false; }, time);
}

// Serves the analysis, opens a screen and photographs it. A test has to call serveAnalysis()
// before openNewResult(), since the screen requests the analysis on its own once it is up.
class ResultScreenScreenshots : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        fixture::AppRootTest::SetUp();
        // Gives each test an empty list of saved questions to start from, whatever an earlier test
        // left in this shared object.
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
    }

    // The analysis takes two requests: the first returns an address, the second fetches the
    // document from that address. Without a document the first reply carries an empty address, so
    // nothing leads to the second route even though it is still registered.
    void serveAnalysis(bool withDocument)
    {
        const std::string url =
            withDocument ? server.url(QStringLiteral("files/analysis.json")).toString().toStdString() : "";
        server.on("GET", "/api/Test_Series/get_test_analysis_url",
                  FakeReply::json({{"status", 200}, {"data", url}, {"message", "ok"}}));
        server.on("GET", "/files/analysis.json", FakeReply::json(result_parts::analysisDocument()));
    }

    // Pictures of the scrolling column at its top and then a window lower
    // each time, until its end.
    void captureScrolling(QScrollArea* area, const QString& name)
    {
        QScrollBar* bar = area->verticalScrollBar();
        bar->setValue(0);
        // Takes at most six pictures, numbered from 1 in the file name. A column that fits its
        // window has a maximum of 0, so the loop ends after the first picture.
        for (int part = 1;; ++part) {
            settleScreen(300ms);
            captureWindow(name + u'_' + QString::number(part));
            if (bar->value() >= bar->maximum() || part == 6)
                break;
            // Moves down by one window less 40 pixels, so neighbouring pictures overlap. With a
            // viewport 600 high the positions are 0, 560, 1120 and so on; the scroll bar holds the
            // last step at its maximum, which then ends the loop.
            bar->setValue(bar->value() + area->viewport()->height() - 40);
        }
    }

    // Opens the screen with questions in both languages and a fixed window size, so pictures from
    // different runs have the same dimensions.
    NewTestResult* openNewResult(QList<TopScorersModel> topScorers)
    {
        auto* screen = new NewTestResult({.overview = twoSectionOverview(),
                                          .topScorers = std::move(topScorers),
                                          .rank = rank("12", "240", 95.42),
                                          .test = resultRecord(),
                                          .solutions = result_parts::solutions()},
                                         result_parts::twoSectionResult(true));
        start(screen);
        window()->resize(540, 1000);
        return screen;
    }
};

TEST_F(ResultScreenScreenshots, TheNewScreenWithItsAnalysis)
{
    serveAnalysis(true);
    NewTestResult* screen = openNewResult(scorers(7));
    // The mark distribution appears only once the analysis has loaded, so its presence marks the
    // point from which the pictures are complete.
    ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<MarkDistribution*>() != nullptr; }));
    settleScreen();
    captureScrolling(screen->findChild<QScrollArea*>(QStringLiteral("newTestResultColumn")),
                     QStringLiteral("new_result_with_analysis"));

    screen->showAllTopScorers();
    // Two routes mean the full list of scorers has been opened on top of the result screen.
    ASSERT_TRUE(ts::waitFor([&] { return routeNames().size() == 2; }));
    settleScreen();
    captureWindow(QStringLiteral("new_result_top_scorers_page"));
}

TEST_F(ResultScreenScreenshots, TheNewScreenWithoutAnalysis)
{
    serveAnalysis(false);
    NewTestResult* screen = openNewResult({});
    // There is no chart to wait for here. The missing loading indicator alone would not be enough,
    // because it could also be absent before the column is built, so both are checked.
    ASSERT_TRUE(ts::waitFor([&] {
        return !screen->findChild<Loading*>() && screen->findChild<QScrollArea*>(QStringLiteral("newTestResultColumn"));
    }));
    settleScreen();
    captureScrolling(screen->findChild<QScrollArea*>(QStringLiteral("newTestResultColumn")),
                     QStringLiteral("new_result_without_analysis"));
}

TEST_F(ResultScreenScreenshots, TheClassicOverviewAndASectionCard)
{
    const RankData ranked = rank("12", "240", 95.42);
    TestTitleData test = resultRecord();
    test.showSolutionsImage = "1";
    auto* overview = new TestOverviewTab(twoSectionOverview(), &ranked, test);
    // Labels and pages must be equal in number, or the constructor throws. Empty widgets fill the
    // three question tabs, as just the overview is photographed.
    auto* screen =
        new TestResult({u"Overview"_qs, u"Correct"_qs, u"Incorrect"_qs, u"Unattempted"_qs, u"Top Scorers"_qs},
                       {overview, new QWidget, new QWidget, new QWidget, new TopScorers({scorers(4)})});
    start(screen);
    window()->resize(540, 1000);
    settleScreen();
    captureScrolling(overview->findChild<QScrollArea*>(QStringLiteral("overviewScroll")),
                     QStringLiteral("classic_result_overview"));
}

} // namespace
