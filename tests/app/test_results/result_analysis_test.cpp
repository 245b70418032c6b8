// The server's analysis: the controller's states on the loopback fake, and
// the three cards' figures.

#include "app/screens/test_series/new_test_result/compare_with_toppers.h"
#include "app/screens/test_series/new_test_result/mark_distribution.h"
#include "app/screens/test_series/new_test_result/rank_predictor.h"
#include "app/ui/ruler_picker.h"
#include "tests/app/test_results/result_fixture.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <QTest>
#include <QWheelEvent>

namespace {

using namespace result_parts;
using ts::FakeReply;

// Loading an analysis takes two requests: the first reply gives the address of a document, and the
// second fetches that document. Both are served by the fake server.
class ResultAnalysisTest : public fixture::AppRootTest {
protected:
    // Looks the bloc up through the navigator, so the tests call start() before they use it.
    [[nodiscard]] TestResultBloc& bloc() const { return tk::read<TestResultBloc>(m_navigator); }

    // Sets the reply to the first request. It takes any JSON value, so a test can also hand over a
    // blank address.
    void serveAddress(const tk::Json& data)
    {
        server.on("GET", "/api/Test_Series/get_test_analysis_url",
                  FakeReply::json({{"status", 200}, {"data", data}, {"message", "ok"}}));
    }
    // Points back at the fake server, so the second request stays on the loopback as well.
    [[nodiscard]] std::string documentUrl() const
    {
        return server.url(QStringLiteral("files/analysis.json")).toString().toStdString();
    }
};

TEST_F(ResultAnalysisTest, TheLoadStatesFollowBothReplies)
{
    struct Case {
        const char* name;
        // Sets the replies of the case just before its load, while last judges the state in which
        // that load ends.
        std::function<void()> serve;
        std::function<bool(const TestResultState&)> last;
    };
    const Case cases[] = {
        {"an address and its document",
         [&] {
             serveAddress(documentUrl());
             server.on("GET", "/files/analysis.json", FakeReply::json(analysisDocument()));
         },
         [](const TestResultState& state) {
             const auto* loaded = std::get_if<TestResultLoaded>(&state);
             return loaded && loaded->analysis.rankPredictor.size() == 3 && loaded->analysis.marksDistData.size() == 2;
         }},
        {"a blank address", [&] { serveAddress("  "); },
         [](const TestResultState& state) { return std::holds_alternative<NoTestResultDataLoaded>(state); }},
        {"a document without its comparison",
         [&] {
             serveAddress(documentUrl());
             tk::Json document = analysisDocument();
             document.erase("compare");
             server.on("GET", "/files/analysis.json", FakeReply::json(document));
         },
         [](const TestResultState& state) { return std::holds_alternative<TestResultError>(state); }},
        {"a document that is not JSON",
         [&] {
             serveAddress(documentUrl());
             server.on("GET", "/files/analysis.json", FakeReply::jsonText("{\"title\": "));
         },
         [](const TestResultState& state) { return std::holds_alternative<TestResultError>(state); }},
        {"a refused request",
         [&] {
             server.on("GET", "/api/Test_Series/get_test_analysis_url",
                       FakeReply::json({{"status", 500}, {"message", "Analysis unavailable"}}, 500));
         },
         [](const TestResultState& state) {
             const auto* error = std::get_if<TestResultError>(&state);
             return error && error->message.contains(u"Analysis unavailable");
         }},
    };
    // The screen's content does not matter here. Any widget will do to bring up the root that
    // provides the bloc.
    start(new QWidget);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share one server, so the earlier requests are dropped to let the count below
        // stand for this load alone.
        server.clearRequests();
        each.serve();
        // The recorder has to listen before the event is added, or it could miss the loading
        // state.
        tk::BlocRecorder<TestResultState> recorder(bloc());
        bloc().add(LoadTestResult{.testId = QStringLiteral("501")});
        // One loading state and one outcome. The state left by the case before is not recorded,
        // although the bloc is the same.
        ASSERT_TRUE(ts::waitFor([&] { return recorder.states().size() == 2; }));
        EXPECT_EQ(recorder.states().front(), TestResultState(TestResultLoading{.webViewInTest = false}));
        EXPECT_TRUE(each.last(recorder.states().back()));
        const QList<ts::RecordedRequest> asked = server.requestsTo(u"/api/Test_Series/get_test_analysis_url");
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked.front().query, ts::QueryItems({{QStringLiteral("test_id"), QStringLiteral("501")}}));
    }
}

TEST_F(ResultAnalysisTest, TheWebViewSwitchTravelsWithTheLoadingAndNoDataStates)
{
    ConfigurationModel configuration;
    configuration.basicRemoteConfig.WEBVIEW_IN_TEST_IOS = QStringLiteral("1");
    // The configuration is in place before the root starts and the load is added, so the very
    // first state already carries the switch.
    fixture::flavor().remoteAppConfig = configuration;
    // An empty address ends the load without data, the second state that has to carry the switch.
    serveAddress("");
    start(new QWidget);
    tk::BlocRecorder<TestResultState> recorder(bloc());
    bloc().add(LoadTestResult{.testId = QStringLiteral("501")});
    ASSERT_TRUE(ts::waitFor([&] { return recorder.states().size() == 2; }));
    EXPECT_EQ(recorder.states().front(), TestResultState(TestResultLoading{.webViewInTest = true}));
    EXPECT_EQ(recorder.states().back(), TestResultState(NoTestResultDataLoaded{.webViewInTest = true}));
}

// A band is never dropped, so points and bands stay in step. A count that is absent or reads
// "many" becomes 0, "2.5" keeps its fraction, and absent marks are labelled with the word "null".
TEST(MarkDistributionData, OnePointPerBandWithCountsThatAreNotNumbersAtZero)
{
    const QList<MarksDistributionModel> bands = {
        {.toMarks = QStringLiteral("10"), .count = QStringLiteral("4")},
        {.toMarks = QStringLiteral("20"), .count = std::nullopt},
        {.toMarks = std::nullopt, .count = QStringLiteral("many")},
        {.toMarks = QStringLiteral("40"), .count = QStringLiteral("2.5")},
    };
    const QList<MarkDistributorGraphData> expected = {
        {.label = QStringLiteral("10"), .value = 4},
        {.label = QStringLiteral("20"), .value = 0},
        {.label = QStringLiteral("null"), .value = 0},
        {.label = QStringLiteral("40"), .value = 2.5},
    };
    EXPECT_EQ(MarkDistribution::prepareData(bands), expected);
}

// A null pointer stands for a prediction without marks, which differs from marks that are present
// but unreadable, such as "n/a".
QList<RankPredictorModel> predictions(std::initializer_list<std::pair<const char*, qint64>> entries)
{
    QList<RankPredictorModel> made;
    for (const auto& entry : entries) {
        made.append({.marks = entry.first ? std::optional<QString>(QString::fromLatin1(entry.first)) : std::nullopt,
                     .rank = entry.second});
    }
    return made;
}

// Only the last entry sets the ruler's end: 180 gives 180, 120.7 is cut to 120, and anything lower
// or unreadable gives 100. The first rank is that of mark 50, but only if the last marks reach
// that far. With 50 followed by 45 it is "0", although 50 has a rank.
TEST(RankPredictorFigures, TheRulerEndAndTheRankShownFirst)
{
    struct Case {
        const char* name;
        QList<RankPredictorModel> list;
        double end;
        const char* start;
    };
    const Case cases[] = {
        {"last marks above 50", predictions({{"40", 900}, {"50", 700}, {"60", 400}}), 100, "700"},
        {"last marks below 50", predictions({{"50", 700}, {"45", 800}}), 100, "0"},
        {"last marks past 100", predictions({{"50", 700}, {"180", 1}}), 180, "700"},
        {"last marks past 100 with a fraction", predictions({{"120.7", 1}}), 120, "0"},
        {"no predictions", {}, 100, "0"},
        {"last marks unreadable", predictions({{"50", 700}, {"n/a", 5}}), 100, "0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(RankPredictor::endMark(each.list), each.end);
        EXPECT_EQ(RankPredictor::startRank(each.list), QString::fromLatin1(each.start));
    }
}

// "67.0" and "67" both read as 67, and the earlier entry wins with rank 30. "67.5" is not rounded
// or cut to fit, and a mark without an entry gives "0".
TEST(RankPredictorFigures, OnlyMarksThatReadAsTheWholeNumberMatch)
{
    const QList<RankPredictorModel> list = predictions({{nullptr, 1}, {"67.0", 30}, {"67", 31}, {"67.5", 29}});
    EXPECT_EQ(RankPredictor::getRank(list, 67), QStringLiteral("30"));
    EXPECT_EQ(RankPredictor::getRank(list, 68), QStringLiteral("0"));
    EXPECT_EQ(RankPredictor::getRank(predictions({{"67.5", 29}}), 67), QStringLiteral("0"));
}

TEST(RankPredictorCard, TheBadgeFollowsTheRulerWhicheverWayItMoves)
{
    RankPredictor card(predictions({{"40", 900}, {"50", 700}, {"60", 400}}));
    card.resize(400, 220);
    card.show();
    RulerPicker* ruler = card.ruler();
    // The ruler starts at mark 50, so the badge starts with the rank of that entry, 700.
    EXPECT_EQ(ruler->value(), 50);
    EXPECT_EQ(ruler->endMark(), 100);
    EXPECT_EQ(card.predictedRank(), QStringLiteral("700"));

    // The ruler's value is cut to its whole mark, so 60.4 still shows the rank for 60. Mark 55 has
    // no entry and shows "0".
    ruler->setValue(60.4);
    EXPECT_EQ(card.predictedRank(), QStringLiteral("400"));
    ruler->setValue(55);
    EXPECT_EQ(card.predictedRank(), QStringLiteral("0"));

    // Keys move a tenth, or a whole mark; the ends hold.
    ruler->setValue(40);
    QTest::keyClick(ruler, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(ruler->value(), 40.1);
    QTest::keyClick(ruler, Qt::Key_Left);
    EXPECT_EQ(card.predictedRank(), QStringLiteral("900"));
    QTest::keyClick(ruler, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(ruler->value(), 41);
    ruler->setValue(500);
    EXPECT_EQ(ruler->value(), 100);
    ruler->setValue(-3);
    EXPECT_EQ(ruler->value(), 0);

    // Dragging the ruler 10 tenths to the left brings one mark more under
    // the marker.
    ruler->setValue(50);
    const QPoint centre = ruler->rect().center();
    QTest::mousePress(ruler, Qt::LeftButton, {}, centre);
    // The move is sent by hand with the left button held. Ten tick spacings stand for ten tenths,
    // so the value goes from 50 to 51.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre - QPoint(10 * RulerPicker::kTickSpacing, 0)),
                     ruler->mapToGlobal(QPointF(centre)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ruler, &move);
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, centre - QPoint(10 * RulerPicker::kTickSpacing, 0));
    EXPECT_DOUBLE_EQ(ruler->value(), 51);

    // A wheel notch turns it four tenths, a notch away to lower marks; small
    // turns add up to a tenth.
    const auto turnWheel = [&](int delta) {
        QWheelEvent wheel(QPointF(centre), ruler->mapToGlobal(QPointF(centre)), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(ruler, &wheel);
    };
    ruler->setValue(60.2);
    // One notch takes 60.2 to 59.8. The whole mark is now 59, which has no entry, so the badge
    // shows "0" and does not round up to 60.
    turnWheel(120);
    EXPECT_DOUBLE_EQ(ruler->value(), 59.8);
    EXPECT_EQ(card.predictedRank(), QStringLiteral("0"));
    // 60 units bring the value from 59.8 to 60. The following 15 are only half a tenth and are
    // held back until the next 15 complete it, giving 60.1.
    turnWheel(-60);
    turnWheel(-15);
    EXPECT_DOUBLE_EQ(ruler->value(), 60);
    turnWheel(-15);
    EXPECT_DOUBLE_EQ(ruler->value(), 60.1);
    EXPECT_EQ(card.predictedRank(), QStringLiteral("400"));
}

// Reads only the comparison part. A test can pass an altered document to try other forms of its
// values.
CompareModel comparison(const tk::Json& document = analysisDocument())
{
    return CompareModel::fromJson(document.at("compare"));
}

// The candidate answered 16 + 4 of 50 questions, so the accuracy is 16 / 20, or 80%, and leaves
// out the 30 unattempted ones. The bar of each cell is its value divided by its whole, such as 16
// / 50 = 0.32.
TEST(ComparisonTable, TheTopperAndAverageCellsAndBars)
{
    OverviewEntity you;
    you.score = 30.5;
    you.total = 100;
    you.correct = 16;
    you.incorrect = 4;
    you.unattempted = 30;
    // 1830 seconds are 30.5 minutes, shown as 30. The bar is exactly 0.5, so it comes from the
    // whole minutes and not from the seconds.
    you.totalTimeConsumed = 1830;
    const QList<CompareWithToppers::Row> rows = CompareWithToppers::rows(comparison(), you);
    ASSERT_EQ(rows.size(), 5);
    const std::array<std::array<QString, 3>, 5> cells = {{
        {"30.5 / 100.0", "95.0/100.0", "40.0/100.0"},
        {"80.0%", "92.5%", "60.0%"},
        {"16/50", "46/50", "20/50"},
        {"4/50", "4/50", "10/50"},
        {"30/60 min", "45/60 min", "30/60 min"},
    }};
    const std::array<std::array<double, 3>, 5> bars = {{
        {0.305, 0.95, 0.4},
        {0.8, 0.925, 0.6},
        {0.32, 0.92, 0.4},
        {0.08, 0.08, 0.2},
        {0.5, 0.75, 0.5},
    }};
    for (qsizetype row = 0; row < 5; ++row) {
        SCOPED_TRACE(rows.at(row).name.toStdString());
        EXPECT_EQ(rows.at(row).cells, cells.at(row));
        // The fractions come from floating point divisions, so they are compared with a small
        // tolerance.
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(rows.at(row).fractions.at(column), bars.at(row).at(column), 1e-9);
    }
}

TEST(ComparisonTable, ACandidateWithoutAnswersAndValuesOfOtherForms)
{
    OverviewEntity you;
    you.score = -2;
    you.total = 100;
    you.incorrect = 4;
    you.unattempted = 6;
    you.totalTimeConsumed = 59;
    tk::Json document = analysisDocument();
    // A reference into the document, so the changes below reach the copy that comparison() reads
    // afterwards.
    tk::Json& average = document["compare"]["average"];
    average["score"] = "n/a";
    average["accuracy"] = nullptr;
    average["total_time"] = "1:00";
    average["time_taken"] = "00:xx:00";
    average["total_wrong"] = "0";
    const QList<CompareWithToppers::Row> rows = CompareWithToppers::rows(comparison(document), you);
    EXPECT_EQ(rows.at(0).cells.at(0), QStringLiteral("-2.0 / 100.0"));
    // A negative score keeps its sign in the cell, but its bar stops at 0.
    EXPECT_EQ(rows.at(0).fractions.at(0), 0);
    // Four wrong answers and no correct one give 0 / 4.
    EXPECT_EQ(rows.at(1).cells.at(0), QStringLiteral("0.0%"));
    // 59 seconds do not fill a minute and are cut to 0.
    EXPECT_TRUE(rows.at(4).cells.at(0).startsWith(u"0/"));
    // Values that are not numbers show empty, times without three parts 0,
    // and a zero whole gives an empty bar.
    EXPECT_EQ(rows.at(0).cells.at(2), QStringLiteral("/100.0"));
    EXPECT_EQ(rows.at(1).cells.at(2), QStringLiteral("%"));
    // "1:00" has only two parts, and "00:xx:00" has three but no readable minutes. Both count as
    // 0, and so does their bar's whole.
    EXPECT_EQ(rows.at(4).cells.at(2), QStringLiteral("0/0 min"));
    EXPECT_EQ(rows.at(3).fractions.at(2), 0);
    // 60 minutes for the hour and 30 more make 90, and the 45 seconds are dropped.
    EXPECT_EQ(CompareWithToppers::formattedTimeInMinutes(tk::Json("01:30:45")), QStringLiteral("90"));
}

} // namespace
