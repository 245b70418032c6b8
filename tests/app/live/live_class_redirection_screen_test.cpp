// The page deep links and live-class notifications open, at the app's root
// with the loopback API: it runs the live-class flow once, refuses back
// meanwhile, and leaves the stack once the flow has opened a screen, or at
// once when it opened none. LINDMAR_SCREENSHOT_DIR keeps its pictures.

#include "app/api/challenge_token_source.h"
#include "app/helpers/security.h"
#include "app/screens/live_class_redirection_screen/live_class_redirection_screen.h"
#include "app/ui/live_player_picker.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QTest>

#include <chrono>

namespace {

using fixture::FakeReply;

const QString kDetails = QStringLiteral("/api/get/fetchVideoDetailsById");

class FakeChallenge final : public ChallengeTokenSource {
public:
    QCoro::Task<std::optional<QString>> getReCaptchaValue() override { co_return QStringLiteral("challenge-7"); }
};

tk::Json classDetails(const char* id)
{
    const std::string stream =
        Security::encryptField(QStringLiteral("https://media.example/live/index.m3u8")).toStdString();
    return {{"id", id},
            {"Title", "Cell Division"},
            {"file_link", stream},
            {"livestream_links", tk::Json::array()},
            {"low_latency_enabled", false},
            {"course_id", "9201"},
            {"live_type", "1"},
            {"live_status", "1"},
            {"links", tk::Json::array()},
            {"ytFlag", "0"},
            {"recording_schedule", "class_9531"},
            {"free_flag", "0"},
            {"live_rewind_enable", "0"},
            {"encrypted_links", tk::Json::array()},
            {"is_purchased", "1"}};
}

class LiveClassRedirection : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        server.on("POST", "/api/post/watch_videov2", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}));
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("CourseLiveUpcoming"));
        start(page);
        ASSERT_TRUE(ts::waitFor([this] { return routeNames() == QStringList{QStringLiteral("CourseLiveUpcoming")}; }));
    }

    void serveDetails(const tk::Json& details, std::chrono::milliseconds delay = {})
    {
        server.on("GET", kDetails, FakeReply::json({{"status", 200}, {"data", details}}).delayedBy(delay));
    }

    // Opens the page as a road's ScreenRequest would, with the fake challenge.
    void open(const QVariantList& arguments)
    {
        LiveVideoHelper::Ui ui = LiveVideoHelper::Ui::standard();
        ui.challenge = [](const QWidget*) { return std::make_shared<FakeChallenge>(); };
        (void)m_navigator->push(tk::pageRoute(
            new LiveClassRedirectionScreen(LiveClassRedirectionScreen::Properties::fromArguments(arguments), ui)));
    }

    [[nodiscard]] bool routesAre(const QStringList& names) const
    {
        return ts::waitFor([&] { return routeNames() == names; });
    }

    void pressBack() const { QTest::keyClick(m_navigator->window(), Qt::Key_Escape); }
};

const QString kPage = QStringLiteral("CourseLiveUpcoming");

TEST_F(LiveClassRedirection, ADeepLinkStacksTheSheetsPlayerAndThePageLeavesFromUnderIt)
{
    tk::Json details = classDetails("9531");
    details["livestream_links"] = {
        {{"quality", "720p"},
         {"path", Security::encryptField(QStringLiteral("https://media.example/720.m3u8")).toStdString()}}};
    serveDetails(details, std::chrono::milliseconds(1500));
    open(
        {QStringLiteral("9531"), true, QStringLiteral("0"), QStringLiteral("9201"), false, false, QStringLiteral("1")});
    ASSERT_TRUE(ts::waitFor([this] { return routeNames().contains(QStringLiteral("LiveClassRedirectionScreen")); }));
    pressBack();
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(routeNames().contains(QStringLiteral("LiveClassRedirectionScreen"))) << "back was not refused";
    captureWindow(QStringLiteral("live-class-redirection-waiting"));

    ASSERT_TRUE(shows(QStringLiteral("720p")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("720p")));
    ASSERT_TRUE(routesAre({kPage, QStringLiteral("LiveVideoPlayerScreen")})) << routeNames().join(u',').toStdString();
    pressBack();
    EXPECT_TRUE(routesAre({kPage})) << "closing the player uncovers where the student was";
}

TEST_F(LiveClassRedirection, APageThatReplacedTheOnlyOneMakesWayForHomeWhenThePlayerCloses)
{
    serveDetails(classDetails("9531"));
    LiveVideoHelper::Ui ui = LiveVideoHelper::Ui::standard();
    ui.challenge = [](const QWidget*) { return std::make_shared<FakeChallenge>(); };
    (void)m_navigator->pushReplacement(
        tk::pageRoute(new LiveClassRedirectionScreen(LiveClassRedirectionScreen::Properties::fromArguments(
                                                         {QStringLiteral("9531"), true, QStringLiteral("0"),
                                                          QStringLiteral("9201"), false, false, QStringLiteral("1")}),
                                                     ui)));
    ASSERT_TRUE(routesAre({QStringLiteral("LiveClassRedirectionScreen"), QStringLiteral("LiveVideoPlayerScreen")}))
        << routeNames().join(u',').toStdString();
    pressBack();
    EXPECT_TRUE(routesAre({QStringLiteral("Home")})) << routeNames().join(u',').toStdString();
}

TEST_F(LiveClassRedirection, FromTheNotificationHistoryThePlayerReplacesThePage)
{
    tk::Json details = classDetails("9532");
    details["live_rewind_enable"] = "1";
    serveDetails(details);
    open({QStringLiteral("9532"), true, QStringLiteral("0"), QStringLiteral("9201"), false, true});
    EXPECT_TRUE(routesAre({kPage, QStringLiteral("LiveRewindVideoPlayerScreen")}))
        << routeNames().join(u',').toStdString();
    EXPECT_EQ(server.requestsTo(kDetails).front().queryValue(u"video_id"), QStringLiteral("9532"));
}

TEST_F(LiveClassRedirection, AClassTheDetailsSayIsNotBoughtIsRefusedAndThePageCloses)
{
    tk::Json details = classDetails("9533");
    details["is_purchased"] = "0";
    serveDetails(details);
    // The notification carries no purchase state, a deep link's lookup only
    // its own: neither opens a paid class.
    for (const QVariant& purchase : {QVariant(), QVariant(QStringLiteral("0"))}) {
        open({QStringLiteral("9533"), false, QVariant(), QStringLiteral("9201"), false, true, purchase});
        EXPECT_TRUE(shows(QStringLiteral("Purchase the course to view this content")));
        EXPECT_TRUE(routesAre({kPage}));
    }
    EXPECT_TRUE(server.requestsTo(u"/api/post/watch_videov2").isEmpty());
}

TEST_F(LiveClassRedirection, TheYouTubePickerOpensItsPlayerOverThePageBelow)
{
    tk::Json details = classDetails("9535");
    details["ytFlag"] = "1";
    details["download_link"] = Security::encryptField(QStringLiteral("https://media.example/rec.mp4")).toStdString();
    details["download_link2"] = details["download_link"];
    serveDetails(details);
    open(
        {QStringLiteral("9535"), true, QStringLiteral("1"), QStringLiteral("9201"), false, false, QStringLiteral("1")});
    ASSERT_TRUE(shows(QStringLiteral("Select Player")));
    const auto* picker = window()->findChild<LivePlayerPicker*>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->rows().size(), 3);
    captureWindow(QStringLiteral("live-class-player-picker"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Player 2")));
    EXPECT_TRUE(routesAre({kPage, QStringLiteral("LiveYoutubePlayer")})) << routeNames().join(u',').toStdString();
}

TEST_F(LiveClassRedirection, AFailedRunOrADismissedSheetLeavesNoSpinnerBehind)
{
    server.on("GET", kDetails, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    open(
        {QStringLiteral("9531"), true, QStringLiteral("0"), QStringLiteral("9201"), false, false, QStringLiteral("1")});
    EXPECT_TRUE(shows(QStringLiteral("Please try again later.")));
    EXPECT_TRUE(routesAre({kPage}));

    tk::Json details = classDetails("9531");
    details["livestream_links"] = {
        {{"quality", "720p"},
         {"path", Security::encryptField(QStringLiteral("https://media.example/720.m3u8")).toStdString()}}};
    serveDetails(details);
    open(
        {QStringLiteral("9531"), true, QStringLiteral("0"), QStringLiteral("9201"), false, false, QStringLiteral("1")});
    ASSERT_TRUE(shows(QStringLiteral("Select Quality")));
    pressBack();
    EXPECT_TRUE(routesAre({kPage}));
}

} // namespace
