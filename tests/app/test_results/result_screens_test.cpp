// The new and the classic result screens: their figures, which tiles, rows
// and buttons the record's switches and links show, the top scorers, the
// charts, and the analysis request the new screen makes.

#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/screens/test_series/new_test_result/answer_summary.h"
#include "app/screens/test_series/new_test_result/mark_distribution.h"
#include "app/screens/test_series/new_test_result/new_test_result.h"
#include "app/screens/test_series/new_test_result/question_stats.h"
#include "app/screens/test_series/new_test_result/time_stats_grid.h"
#include "app/screens/test_series/new_test_result/top_scorers.h"
#include "app/screens/test_series/result_charts.h"
#include "app/screens/test_series/result_figures.h"
#include "app/screens/test_series/result_solution_links.h"
#include "app/screens/test_series/test_results/test_overview_tab.h"
#include "app/screens/test_series/test_results/test_result.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/tab_pages.h"
#include "app/ui/test_title/test_result_ui/question_attempt_column_graph.h"
#include "app/ui/test_title/test_result_ui/section_stats_card.h"
#include "platform/os/url_opener.h"
#include "tests/app/test_results/result_fixture.h"
#include "tests/app/test_results/result_screens_fixture.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

namespace {

using namespace result_screens;
using ts::FakeReply;

// Joins each tile to "label=value", so one list comparison checks the texts, their order and that
// no tile is missing or extra.
QStringList labelsOf(const QList<QuestionStats::Tile>& tiles)
{
    QStringList labels;
    for (const QuestionStats::Tile& tile : tiles)
        labels.append(tile.label + u'=' + tile.value);
    return labels;
}

// The same form for the rows of the classic overview, so both screens can be checked in the same
// way.
QStringList labelsOf(const QList<TestOverviewTab::Row>& rows)
{
    QStringList labels;
    for (const TestOverviewTab::Row& row : rows)
        labels.append(row.label + u'=' + row.value);
    return labels;
}

TEST(ResultFigures, EveryFigureText)
{
    using namespace result_figures;
    struct Case {
        QString shown;
        const char* expected;
    };
    // Each record tests one form of the data: a null total and percentile, all text, a whole
    // number, a decimal with nothing after the point, and a text that is no number.
    const RankData missingTotal = rank(12, nullptr, nullptr);
    const RankData texts = rank("12", "240", "95.42");
    const RankData whole = rank(5, 300, 88);
    const RankData decimalWhole = rank(5, 300, 88.0);
    const RankData notANumber = rank(5, 300, "NA");
    // Scores keep at least one decimal place, and more if they have them, as -2.25 shows. Accuracy
    // is correct answers over attempted ones: 2 of 3 gives 66.7, and nothing attempted gives 0.0
    // instead of a division by zero. Durations gain parts as they grow: 45 seconds stays plain,
    // 150 is 02:30, and 3725 is one hour, two minutes and five seconds. A missing rank record
    // leaves the separator of the rank but an empty percentile.
    const Case cases[] = {
        {scoreText(12, 100), "12.0 / 100.0"},
        {scoreText(7.5, 20), "7.5 / 20.0"},
        {scoreText(-2.25, 50), "-2.25 / 50.0"},
        {accuracyText(2, 1), "66.7 %"},
        {accuracyText(0, 0), "0.0 %"},
        {accuracyText(0, 5), "0.0 %"},
        {accuracyText(3, 0), "100.0 %"},
        {rankText(&texts), "12 / 240"},
        {rankText(&missingTotal), "12 / "},
        {rankText(nullptr), " / "},
        {percentileText(&texts), "95.42"},
        {percentileText(&whole), "88"},
        {percentileText(&decimalWhole), "88.0"},
        {percentileText(&notANumber), "NA"},
        {percentileText(&missingTotal), ""},
        {percentileText(nullptr), ""},
        {durationText(45), "45 sec"},
        {durationText(150), "02:30 sec"},
        {durationText(65), "01:05 sec"},
        {durationText(3725), "01:02:05 sec"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.shown, QString::fromUtf8(each.expected));
}

TEST(ResultFigures, TheRecordsSwitchesReadTheirTextForm)
{
    EXPECT_TRUE(result_figures::switchOn("1"));
    EXPECT_TRUE(result_figures::switchOn(1));
    // The value is compared in its text form, where the whole number 1 reads "1" but the decimal
    // reads "1.0" and so counts as off. The text is not trimmed either, which is why " 1" below is
    // off too.
    EXPECT_FALSE(result_figures::switchOn(1.0));
    EXPECT_FALSE(result_figures::switchOn("0"));
    EXPECT_FALSE(result_figures::switchOn(nullptr));
    EXPECT_FALSE(result_figures::switchOn(" 1"));
}

// On the new screen the rank tile needs both rank data and a switch that is on, so an absent
// switch hides it. The percentile tile depends on the rank data alone.
TEST(QuestionStatsTiles, RankAndPercentileFollowTheRankDataAndTheSwitch)
{
    const OverviewEntity overview = twoSectionOverview();
    // The total is null so that the rank tile ends after its separator, as "12 / ".
    const RankData ranked = rank(12, nullptr, 95.5);
    struct Case {
        const char* name;
        tk::Json showRank;
        const RankData* rank;
        QStringList expected;
    };
    // These four tiles follow the counts and never depend on the rank. The accuracy is 6 correct
    // out of 6 + 3 attempted, which is 66.7.
    const QStringList always = {u"Correct=6"_qs, u"Incorrect=3"_qs, u"Unattempted=11"_qs, u"Accuracy=66.7 %"_qs};
    const Case cases[] = {
        {"rank shown", "1", &ranked,
         QStringList{u"Your Score=12.5 / 40.0"_qs, u"Rank=12 / "_qs, u"Percentile=95.5"_qs} + always},
        {"show_rank as the number 1", 1, &ranked,
         QStringList{u"Your Score=12.5 / 40.0"_qs, u"Rank=12 / "_qs, u"Percentile=95.5"_qs} + always},
        {"show_rank off", "0", &ranked, QStringList{u"Your Score=12.5 / 40.0"_qs, u"Percentile=95.5"_qs} + always},
        {"show_rank absent", nullptr, &ranked,
         QStringList{u"Your Score=12.5 / 40.0"_qs, u"Percentile=95.5"_qs} + always},
        {"no rank data", "1", nullptr, QStringList{u"Your Score=12.5 / 40.0"_qs} + always},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestTitleData test = resultRecord();
        test.showRank = each.showRank;
        EXPECT_EQ(labelsOf(QuestionStats::tiles(overview, each.rank, test)), each.expected);
    }
}

// The classic overview treats the switch the other way round from the new screen: an absent switch
// still shows the rank, and "0" hides it. Without a rank record both rows stay, with empty values.
TEST(OverviewRows, RankUnlessSwitchedOffAndPercentileAlways)
{
    // Correct and unattempted are left at their defaults, which show as 0. With four incorrect
    // answers the accuracy is 0 of 4, or 0.0.
    OverviewEntity overview;
    overview.score = 12;
    overview.total = 100;
    overview.incorrect = 4;
    const RankData ranked = rank("3", "90", "97");
    struct Case {
        const char* name;
        tk::Json showRank;
        const RankData* rank;
        QStringList expected;
    };
    const QStringList counts = {u"Correct=0"_qs, u"Incorrect=4"_qs, u"Unattempted=0"_qs, u"Accuracy=0.0 %"_qs};
    const Case cases[] = {
        {"shown", "1", &ranked,
         QStringList{u"Your Score=12.0 / 100.0"_qs, u"Rank=3 / 90"_qs, u"Percentile=97"_qs} + counts},
        {"absent switch", nullptr, &ranked,
         QStringList{u"Your Score=12.0 / 100.0"_qs, u"Rank=3 / 90"_qs, u"Percentile=97"_qs} + counts},
        {"switched off", "0", &ranked, QStringList{u"Your Score=12.0 / 100.0"_qs, u"Percentile=97"_qs} + counts},
        {"no rank record", "1", nullptr,
         QStringList{u"Your Score=12.0 / 100.0"_qs, u"Rank= / "_qs, u"Percentile="_qs} + counts},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestTitleData test = resultRecord();
        test.showRank = each.showRank;
        // The percentile switch is not read.
        test.showPercentile = "0";
        EXPECT_EQ(labelsOf(TestOverviewTab::rows(overview, each.rank, test)), each.expected);
    }
}

TEST(SolutionLinks, WhichButtonsEachSwitchAndLinkShows)
{
    using Pdf = ResultSolutionLinks::Pdf;
    // Each case starts from the full record, which shows all links, and changes just what it is
    // about. The whole result is compared, so a button that should have stayed or gone is noticed
    // as well.
    struct Case {
        const char* name;
        std::function<void(TestTitleData&)> change;
        ResultSolutionLinks expected;
    };
    // These repeat the links set in resultRecord(), so the two places have to change together.
    const QString pdf1 = QStringLiteral("https://cdn.test/solutions.pdf");
    const QString pdf2 = QStringLiteral("https://cdn.test/solutions-2.pdf");
    const QString video = QStringLiteral("https://cdn.test/solutions.mp4");
    const QString link = QStringLiteral("https://quorvel.test/solutions/7201");
    // A PDF whose link is blank is left out, and the labels are given after that: when just the
    // second PDF remains it is called "View PDF", without a number. The solution link stays when
    // the PDFs or the video are switched off.
    const Case cases[] = {
        {"everything",
         [](TestTitleData&) {},
         {.solutionLink = link, .video = video, .pdfs = {Pdf{u"View PDF"_qs, pdf1}, Pdf{u"View PDF 2"_qs, pdf2}}}},
        {"only the second PDF",
         [](TestTitleData& test) { test.testSolutionsPdf = "  "; },
         {.solutionLink = link, .video = video, .pdfs = {Pdf{u"View PDF"_qs, pdf2}}}},
        {"PDFs switched off",
         [](TestTitleData& test) { test.showSolutionsPdf = "0"; },
         {.solutionLink = link, .video = video}},
        {"video switched on without a link",
         [](TestTitleData& test) {
             // An empty text and a null both count as no link, even with the video switch on.
             test.testSolutionsVideo = "";
             test.testSolutionsLink = nullptr;
         },
         {.pdfs = {Pdf{u"View PDF"_qs, pdf1}, Pdf{u"View PDF 2"_qs, pdf2}}}},
        {"video switched off",
         [](TestTitleData& test) { test.showSolutionsVideo = nullptr; },
         {.solutionLink = link, .pdfs = {Pdf{u"View PDF"_qs, pdf1}, Pdf{u"View PDF 2"_qs, pdf2}}}},
        {"image on without a picture",
         [](TestTitleData& test) {
             // With the image switch on and no picture given, the expected value still has an
             // image, holding an empty text. The other cases leave that field at its default, so
             // the two states are told apart.
             test.showSolutionsImage = "1";
             test.showSolutionsPdf = "0";
         },
         {.image = QString(), .solutionLink = link, .video = video}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestTitleData test = resultRecord();
        each.change(test);
        EXPECT_EQ(ResultSolutionLinks::of(test), each.expected);
    }
}

// The number of rows is the smaller of the list length and the maximum: 7 scorers with a maximum
// of 3 give 3 rows, while 2 scorers give 2. Without a maximum the whole list counts.
TEST(TopScorerRows, TheMaximumCutsOnlyLongerLists)
{
    EXPECT_EQ(TopScorers::getItemCount(7, 3), 3);
    EXPECT_EQ(TopScorers::getItemCount(2, 3), 2);
    EXPECT_EQ(TopScorers::getItemCount(3, 3), 3);
    EXPECT_EQ(TopScorers::getItemCount(7, std::nullopt), 7);
    EXPECT_EQ(TopScorers::getItemCount(0, 3), 0);
}

// The section has 65 seconds for correct answers plus the fixed 40 and 5, so the total cell reads
// 110 seconds as 01:50. The total comes first, ahead of its three parts.
TEST(TimeGrid, TheFourCellsInOrder)
{
    const SectionOverviewEntity timed = section("A", 4, 1, 1, 1, 65);
    EXPECT_EQ(TimeStatsGrid::cells(timed.totalTimeConsumed, timed.correctAnswerTimeConsumed,
                                   timed.wrongAnswerTimeConsumed, timed.unAttemptedAnswerTimeConsumed),
              (QList<TimeStatsGrid::Cell>{{u"Total Time Consumed"_qs, u"01:50 sec"_qs},
                                          {u"Correct Answers"_qs, u"01:05 sec"_qs},
                                          {u"Incorrect Answers"_qs, u"40 sec"_qs},
                                          {u"Unattempted Answers"_qs, u"5 sec"_qs}}));
}

// Runs the screens against the test server and puts back the app-wide hooks that tests replace.
// Tests serve their replies first, then open a screen, then wait for what it shows.
class ResultScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        fixture::AppRootTest::SetUp();
        fixture::flavor().savedQuestionsList = QList<QuestionDetails>();
        // Keeps a copy of the screen factories before a test adds its own, for TearDown to
        // restore.
        m_factories = ScreenFactories::shared().factories();
    }
    void TearDown() override
    {
        // Factories and the address opener installed by tests hold references to local variables
        // of the test body. Those are gone by now, so both hooks have to be cleared before
        // anything else can call them.
        ScreenFactories::shared().restore(m_factories);
        os::setUrlOpenerForTesting({});
        fixture::AppRootTest::TearDown();
    }

    // Answers the address request with a link to the second route, which returns the document
    // itself. Both have to be registered before a screen opens.
    void serveAnalysis()
    {
        const std::string url = server.url(QStringLiteral("files/analysis.json")).toString().toStdString();
        server.on("GET", "/api/Test_Series/get_test_analysis_url",
                  FakeReply::json({{"status", 200}, {"data", url}, {"message", "ok"}}));
        server.on("GET", "/files/analysis.json", FakeReply::json(result_parts::analysisDocument()));
    }
    // Counts requests for the address and not the download of the document that follows, so one
    // complete load counts as 1. Clearing the server's requests sets it back to 0.
    [[nodiscard]] qsizetype analysisRequests() const
    {
        qsizetype count = 0;
        for (const ts::RecordedRequest& request : server.requests())
            count += request.path == u"/api/Test_Series/get_test_analysis_url" ? 1 : 0;
        return count;
    }

    NewTestResult* openNewResult(NewTestResult::Inputs inputs)
    {
        auto* screen = new NewTestResult(std::move(inputs), result_parts::twoSectionResult(false));
        start(screen);
        return screen;
    }

    // With no argument the scorer list is empty, and the new screen then shows no top scorer card.
    // Callers may change the returned copy before opening a screen with it.
    static NewTestResult::Inputs inputs(QList<TopScorersModel> topScorers = {})
    {
        return {.overview = twoSectionOverview(),
                .topScorers = std::move(topScorers),
                .rank = rank("12", "240", 95.42),
                .test = resultRecord(),
                .solutions = result_parts::solutions()};
    }

    std::map<ScreenId, ScreenFactories::Factory> m_factories;
};

// Covers two loads: the one the screen starts itself, and one started from outside while the
// screen is still open.
TEST_F(ResultScreensTest, TheNewScreenAsksForTheAnalysisOnceAndShowsItWhenLoaded)
{
    serveAnalysis();
    NewTestResult* screen = openNewResult(inputs());
    ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<MarkDistribution*>() != nullptr; }));
    EXPECT_EQ(analysisRequests(), 1);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Sectional Mock 2")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("12.5 / 40.0")));
    // This is the correct-answer time of the first section, 65 seconds.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("In 01:05 sec")));
    EXPECT_TRUE(screen->findChild<AnswerSummary*>());

    // Another load of the app-wide controller (the next result opened)
    // repaints this screen without a request of its own.
    server.clearRequests();
    // The load is sent straight to the shared controller. The request list was cleared just
    // before, so this load accounts for the one request expected below.
    tk::read<TestResultBloc>(m_navigator).add(LoadTestResult{QStringLiteral("7201")});
    ASSERT_TRUE(
        ts::waitFor([&] { return screen->findChild<MarkDistribution*>() != nullptr && analysisRequests() == 1; }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    // A further request by the screen itself would raise this to 2. The short wait above gives
    // such a request time to arrive before counting.
    EXPECT_EQ(analysisRequests(), 1);
}

TEST_F(ResultScreensTest, WithoutAnalysisEverythingElseShows)
{
    struct Case {
        const char* name;
        std::function<void()> serve;
    };
    // The load fails at a different point in each case: the reply has no address, the address
    // request is refused, or the address works but its document cannot be parsed. The screen has
    // to end in the same state each time.
    const Case cases[] = {
        {"no analysis",
         [&] {
             server.on("GET", "/api/Test_Series/get_test_analysis_url",
                       FakeReply::json({{"status", 200}, {"data", ""}, {"message", "none"}}));
         }},
        {"a refused request",
         [&] {
             server.on("GET", "/api/Test_Series/get_test_analysis_url",
                       FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
         }},
        {"a malformed document",
         [&] {
             const std::string url = server.url(QStringLiteral("files/bad.json")).toString().toStdString();
             server.on("GET", "/api/Test_Series/get_test_analysis_url",
                       FakeReply::json({{"status", 200}, {"data", url}, {"message", "ok"}}));
             // The reply is given as raw text because the JSON is cut off after the key and could
             // not be built as a JSON value.
             server.on("GET", "/files/bad.json", FakeReply::jsonText("{\"title\": "));
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Requests from the previous case would otherwise be counted in this one, and the wait
        // below expects exactly 1.
        server.clearRequests();
        each.serve();
        NewTestResult* screen = openNewResult(inputs());
        // The request is part of the condition because the loading indicator could also be missing
        // before loading has begun. The section heading then confirms that the content has been
        // built.
        ASSERT_TRUE(ts::waitFor([&] {
            return analysisRequests() == 1 && !screen->findChild<Loading*>() &&
                   ts::showsText(window(), QStringLiteral("Section wise stats"));
        }));
        EXPECT_FALSE(screen->findChild<MarkDistribution*>());
        EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Question Stats")));
        EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Quantitative Aptitude")));
    }
}

// Only the value "0" withholds the answer summary here; a missing switch shows it, unlike the rank
// tile, which needs its switch on.
TEST_F(ResultScreensTest, TheAnswerSummaryUnlessSolutionsAreWithheldAndTheEmptyPanels)
{
    serveAnalysis();
    struct Case {
        const char* name;
        tk::Json showSolutions;
        bool summary;
    };
    for (const Case& each : {Case{"shown", "1", true}, Case{"missing", nullptr, true}, Case{"withheld", "0", false}}) {
        SCOPED_TRACE(each.name);
        NewTestResult::Inputs given = inputs();
        given.test.showSolutions = each.showSolutions;
        // Removing the sections is what brings up the empty-state panel checked below, while the
        // counts of the whole test stay in place.
        given.overview.sectionOverviewEntityList.clear();
        NewTestResult* screen = openNewResult(std::move(given));
        ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<MarkDistribution*>() != nullptr; }));
        EXPECT_EQ(screen->findChild<AnswerSummary*>() != nullptr, each.summary);
        // No sections: the empty-state panel; no top scorers: no card.
        EXPECT_TRUE(screen->findChild<NoData*>());
        EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Top Scorers")));
    }
}

TEST_F(ResultScreensTest, TheTopScorerCardShowsThreeAndSeeMoreShowsAll)
{
    serveAnalysis();
    // One count lies above the card's maximum of three and one below it, so the card shows 3 rows
    // and then 2. The full page must show 7 and then 2.
    for (const int count : {7, 2}) {
        SCOPED_TRACE(count);
        NewTestResult* screen = openNewResult(inputs(scorers(count)));
        ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<TopScorers*>() != nullptr; }));
        EXPECT_EQ(screen->findChild<TopScorers*>()->rowCount(), std::min(count, 3));
        screen->showAllTopScorers();
        TopScorers* page = nullptr;
        ASSERT_TRUE(ts::waitFor([&] {
            // The window holds the card and the full page at once, and both are of the same type.
            // The card lies inside the result screen, so the one outside it is the page.
            for (TopScorers* each : window()->findChildren<TopScorers*>())
                if (each->parent() && !screen->isAncestorOf(each))
                    page = each;
            return page != nullptr;
        }));
        EXPECT_EQ(page->rowCount(), count);
        EXPECT_TRUE(page->findChild<QScrollArea*>()) << "the full list scrolls";
    }
}

// Without scorers the full-screen list shows the empty-state panel, whereas the new result screen
// leaves its card out altogether.
TEST_F(ResultScreensTest, AFullScreenListWithoutScorersShowsTheEmptyPanel)
{
    auto* page = new TopScorers({.fullScreen = true});
    start(page);
    EXPECT_EQ(page->rowCount(), 0);
    EXPECT_TRUE(page->findChild<NoData*>());
}

TEST_F(ResultScreensTest, SolutionButtonsOpenTheirScreensWithTheirArguments)
{
    QList<ScreenRequest> opened;
    // Both target screens are replaced by bare widgets whose factories record the request, so the
    // test sees which screen was asked for and with what arguments without running a PDF viewer or
    // a player.
    for (const ScreenId id : {ScreenId::MyPDFViewer, ScreenId::GeneralVideoPlayer}) {
        ScreenFactories::shared().add(id, [&opened](const ScreenRequest& request) {
            opened.append(request);
            return new QWidget;
        });
    }
    serveAnalysis();
    NewTestResult* screen = openNewResult(inputs());
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(window(), QStringLiteral("View PDF 2")); }));
    ASSERT_TRUE(ts::clickText(screen, QStringLiteral("View PDF 2")));
    ASSERT_TRUE(ts::waitFor([&] { return opened.size() == 1; }));
    const MyPDFViewerProperties pdf = MyPDFViewerProperties::of(opened.constFirst());
    EXPECT_EQ(pdf.courseWiseDownloadData, CourseWiseDownloadData::others());
    EXPECT_EQ(pdf.id, QString());
    EXPECT_EQ(pdf.link, u"https://cdn.test/solutions-2.pdf");
    EXPECT_EQ(pdf.saveFlag, u"1"_qs) << "the new screen hands on the save flag";
    // The blank id files a download under the link, so one solution's
    // download never reads as another's.
    EXPECT_EQ(pdf.downloadId(), u"https://cdn.test/solutions-2.pdf");

    // The recorded PDF screen still covers the result screen, so it has to be closed before the
    // video button can be used.
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; }));
    ASSERT_TRUE(ts::clickText(screen, QStringLiteral("View Video")));
    ASSERT_TRUE(ts::waitFor([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened.at(1).id, ScreenId::GeneralVideoPlayer);
    // Compares the whole argument list, so the order and the number of arguments are fixed along
    // with the link.
    EXPECT_EQ(opened.at(1).arguments, (QVariantList{u"https://cdn.test/solutions.mp4"_qs, true, false}));
}

TEST_F(ResultScreensTest, ViewSolutionLeavesOnlyForWebAndMailAddresses)
{
    QList<QUrl> left;
    // Records each address in place of handing it to the system, and reports success. A refused
    // link must therefore leave this list empty.
    os::setUrlOpenerForTesting([&left](const QUrl& url) {
        left.append(url);
        return true;
    });
    // The function under test needs a navigator and a place for its message, but no result screen,
    // so an empty widget is enough.
    start(new QWidget);
    struct Case {
        const char* link;
        const char* refusal; // nullptr: it leaves the app
    };
    // The https and mailto links leave the app. The others are refused with a message that names
    // just the scheme, such as "tel:", and text without a scheme is called "link".
    for (const Case& each :
         {Case{"https://quorvel.test/solutions", nullptr}, Case{"mailto:help@quorvel.test", nullptr},
          Case{"tel:+911234", "Could not open tel:"}, Case{"file:///etc/passwd", "Could not open file:"},
          Case{"javascript:alert(1)", "Could not open javascript:"}, Case{"solutions page", "Could not open link"}}) {
        SCOPED_TRACE(each.link);
        left.clear();
        const QString link = QString::fromUtf8(each.link);
        result_solutions::openSolutionLink(m_navigator, link);
        EXPECT_EQ(left.size(), each.refusal ? 0 : 1);
        if (each.refusal) {
            EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == QString::fromUtf8(each.refusal); }));
            // The message's two seconds pass, so the next one shows.
            clock.advance(std::chrono::seconds(3));
        }
    }
}

TEST_F(ResultScreensTest, TheDoughnutKeepsItsHoleSeventyPixelsAcross)
{
    serveAnalysis();
    NewTestResult* screen = openNewResult(inputs());
    QChartView* view = nullptr;
    // The view has to be visible as well as present, since the checks below depend on the size of
    // its plot area.
    ASSERT_TRUE(ts::waitFor([&] {
        view = screen->findChild<QChartView*>(QStringLiteral("questionStatsDoughnut"));
        return view && view->isVisible();
    }));
    auto* series = qobject_cast<QPieSeries*>(view->chart()->series().constFirst());
    ASSERT_TRUE(series);
    // The window is resized twice to show that the hole keeps its size in pixels while the pie
    // grows or shrinks with the window.
    for (const int width : {420, 800}) {
        SCOPED_TRACE(width);
        window()->resize(width, 700);
        // The hole size is a fraction of the shorter side of the plot area, so multiplying the two
        // gives the width of the hole: 140 pixels, or 70 from the centre. At a side of 280 the
        // fraction is 0.5. The layout follows a resize with some delay, hence the wait, and less
        // than one pixel of rounding is allowed.
        ASSERT_TRUE(ts::waitFor([&] {
            const QRectF area = view->chart()->plotArea();
            const double side = std::min(area.width(), area.height());
            return side > 0 && std::abs(series->holeSize() * side - 140) < 1;
        }));
        EXPECT_DOUBLE_EQ(series->pieSize(), 0.8);
    }
    // Slices: unattempted, incorrect, correct, each writing its count as a
    // decimal.
    QStringList slices;
    for (const QPieSlice* slice : series->slices())
        slices.append(slice->objectName() + u'=' + slice->label());
    EXPECT_EQ(slices, (QStringList{u"Unattempted=11.0"_qs, u"Incorrect=3.0"_qs, u"Correct=6.0"_qs}));
    // For a side of 100 the plain fraction would be 140 / 100 = 1.4, so it is held at 0.8, the
    // size of the pie.
    EXPECT_DOUBLE_EQ(result_charts::doughnutHoleSize(100), 0.8) << "a hole never wider than the pie";
    // A click on a slice names it in a tooltip.
    Q_EMIT series->clicked(series->slices().constLast());
    EXPECT_EQ(QToolTip::text(), u"Correct: 6.0");
}

// Opens the classic screen without and with the fifth tab, and checks that the tabs appear in the
// order given and that the overview comes first.
TEST_F(ResultScreensTest, TheClassicScreensTabsOverviewAndCharts)
{
    const OverviewEntity overview = twoSectionOverview();
    const RankData ranked = rank("12", "240", 95.42);
    for (const bool topScorers : {false, true}) {
        SCOPED_TRACE(topScorers);
        QStringList labels{u"Overview"_qs, u"Correct"_qs, u"Incorrect"_qs, u"Unattempted"_qs};
        // New pages are made in each round, because every TestResult is given its own set of
        // widgets. Their order has to follow the labels.
        QList<QWidget*> pages{new TestOverviewTab(overview, &ranked, resultRecord()), new QWidget, new QWidget,
                              new QWidget};
        if (topScorers) {
            labels.append(u"Top Scorers"_qs);
            pages.append(new TopScorers({}));
        }
        auto* screen = new TestResult(labels, pages);
        start(screen);
        // The tab controller is not assumed to exist as soon as the screen starts, so the test
        // waits for it before using it.
        ASSERT_TRUE(ts::waitFor([&] { return screen->tabController() != nullptr; }));
        auto* bar = screen->findChild<QTabBar*>();
        ASSERT_TRUE(bar);
        QStringList shown;
        for (int index = 0; index < bar->count(); ++index)
            shown.append(bar->tabText(index));
        EXPECT_EQ(shown, labels);
        EXPECT_EQ(screen->tabController()->currentIndex(), 0);
        EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Your Score : 12.5 / 40.0")));
        EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Cutt off score")));
        // One card for each of the two sections in the overview.
        EXPECT_EQ(screen->findChildren<SectionStatsCard*>().size(), 2);
        if (topScorers) {
            // Index 4 is the fifth tab, which exists only in this round. Its list has no scorers,
            // so the empty-state panel is looked for in the current page alone.
            bar->setCurrentIndex(4);
            EXPECT_TRUE(ts::waitFor([&] { return screen->tabController()->currentWidget()->findChild<NoData*>(); }));
        }
    }
    // One label without a page is a mismatch, which the constructor must reject with an exception.
    EXPECT_THROW(TestResult({u"Overview"_qs}, {}), std::invalid_argument);
}

TEST_F(ResultScreensTest, TheClassicChartsTakeTheCountsInOrder)
{
    auto* tab = new TestOverviewTab(twoSectionOverview(), nullptr, resultRecord());
    start(tab);
    auto* graph = tab->findChild<QuestionAttemptColumnGraph*>();
    ASSERT_TRUE(graph);
    auto* columns = graph->findChild<QChartView*>();
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->height(), QuestionAttemptColumnGraph::kHeight);
    auto* bars = qobject_cast<QBarSeries*>(columns->chart()->series().constFirst());
    ASSERT_TRUE(bars);
    QBarSet* set = bars->barSets().constFirst();
    // The columns stand for correct, incorrect and unattempted, in that order. The click below
    // uses index 2, the third column, and so has to name the unattempted count.
    EXPECT_EQ((QList<double>{set->at(0), set->at(1), set->at(2)}), (QList<double>{6, 3, 11}));
    Q_EMIT bars->clicked(2, set);
    EXPECT_EQ(QToolTip::text(), u"Unattempted: 11");

    auto* half = tab->findChild<QChartView*>(QStringLiteral("timeStatsHalfDoughnut"));
    ASSERT_TRUE(half);
    auto* series = qobject_cast<QPieSeries*>(half->chart()->series().constFirst());
    ASSERT_TRUE(series);
    // Qt measures pie angles clockwise from the top, so -90 to 90 draws the upper half of a ring.
    EXPECT_DOUBLE_EQ(series->pieStartAngle(), -90);
    EXPECT_DOUBLE_EQ(series->pieEndAngle(), 90);
    EXPECT_DOUBLE_EQ(series->holeSize(), 0.7);
    QStringList slices;
    for (const QPieSlice* slice : series->slices())
        slices.append(slice->objectName() + u'=' + slice->label());
    // The slices run from correct to unattempted with whole counts. The new screen's doughnut runs
    // the other way and writes decimals, such as 6.0.
    EXPECT_EQ(slices, (QStringList{u"Correct=6"_qs, u"Incorrect=3"_qs, u"Unattempted=11"_qs}));
    // No rank record: the row keeps its separator, the percentile is empty.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Rank :  / ")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Percentile : ")));
}

TEST_F(ResultScreensTest, ShareSharesTheScoreLine)
{
    auto* tab = new TestOverviewTab(twoSectionOverview(), nullptr, resultRecord());
    start(tab);
    ASSERT_TRUE(ts::clickText(tab, QStringLiteral("Share")));
    EXPECT_TRUE(shows(QStringLiteral("I scored 12.5 / 40.0 in Sectional Mock 2.")));
}

} // namespace
