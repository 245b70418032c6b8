// The free-preview bar, the shorts feed and the membership panel in the
// app's root, on the fake clock, a loopback API, a temporary store and the
// in-memory database; the shorts play on fake video controllers.

#include "app/firebase/firebase_helper.h"
#include "app/helpers/preview_manager.h"
#include "app/helpers/security.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/video_shorts/shorts_pager.h"
#include "app/screens/video_shorts/shorts_play_badge.h"
#include "app/screens/video_shorts/shorts_player.h"
#include "app/screens/video_shorts/video_shorts.h"
#include "app/screens/video_shorts/video_shorts_screens.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/av_player/av_player_controller.h"
#include "app/ui/av_player/av_player_controls.h"
#include "app/ui/av_player/av_player_widget.h"
#include "app/ui/connect_you_tube_widget.h"
#include "app/ui/loading.h"
#include "app/ui/preview_timer_widget.h"
#include "config/build_settings.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/os/url_opener.h"
#include "platform/player/video_controller_factory.h"
#include "platform/preferences/preferences_store.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/run_task.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace {

using namespace std::chrono_literals;

const QString kCourseByIdPath = QStringLiteral("/api/get/coursenew_by_idv2");

tk::Json previewCourse()
{
    return {{"status", 200},
            {"message", ""},
            {"data",
             {{{"id", "9131"},
               {"course_name", "NEET Crash Course"},
               {"type", "COURSE"},
               {"parent_id", "-1"},
               {"is_aadhar_mandatory", "0"},
               {"is_paid", "1"},
               {"price", "1999"}}}}};
}

class PreviewTimerTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        server.on("GET", kCourseByIdPath, [this](const ts::RecordedRequest&) {
            ++courseRequests;
            return courseReply;
        });
    }
    void TearDown() override
    {
        tk::AppLifecycle::instance().handleStateChange(Qt::ApplicationActive);
        AppRootTest::TearDown();
    }

    // A player page with the bar over it, pushed over a home page.
    PreviewTimerWidget* openPlayer(std::optional<QString> courseId = QStringLiteral("9131"))
    {
        auto* home = new QLabel(QStringLiteral("Live classes"));
        home->setObjectName(QStringLiteral("LiveClasses"));
        start(home);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("LivePlayer"));
        auto* bar = new PreviewTimerWidget(QStringLiteral("v77"), std::move(courseId));
        (new QVBoxLayout(page))->addWidget(bar, 0, Qt::AlignTop | Qt::AlignHCenter);
        (void)m_navigator->push(tk::pageRoute(page));
        QCoreApplication::processEvents();
        return bar;
    }

    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1s);
            QCoreApplication::processEvents();
        }
    }

    // Lets the loopback server's answers arrive.
    static void settle()
    {
        (void)ts::waitFor([] { return false; }, 100ms);
    }

    [[nodiscard]] static int stored(const std::optional<QString>& courseId = QStringLiteral("9131"))
    {
        return PreviewManager::instance().getConsumedTime(QStringLiteral("v77"), courseId);
    }

    int courseRequests = 0;
    ts::FakeReply courseReply = ts::FakeReply::json(previewCourse());
};

// A fresh allowance counts down from 10 min 0 sec, saves every 5 seconds and
// on closing, and the next opening resumes from what is left.
TEST_F(PreviewTimerTest, TheCountdownSavesAsItGoesAndResumes)
{
    QPointer<PreviewTimerWidget> bar = openPlayer();
    ASSERT_TRUE(bar->isActive());
    EXPECT_TRUE(shows(QStringLiteral("10 min 0 sec")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Time remaining")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Buy now")));
    tick(1);
    EXPECT_TRUE(shows(QStringLiteral("9 min 59 sec")));
    EXPECT_EQ(stored(), 0);
    tick(4);
    EXPECT_EQ(stored(), 5) << "saved at a multiple of 5";
    tick(2);
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return bar.isNull(); }));
    EXPECT_EQ(stored(), 7) << "saved when closed";
    EXPECT_EQ(SharedStore::get().integer(QStringLiteral("preview_v77_9131")), 7);

    bar = openPlayer();
    EXPECT_EQ(bar->remainingSeconds(), 593);
    EXPECT_TRUE(shows(QStringLiteral("9 min 53 sec")));
    EXPECT_EQ(courseRequests, 0);
}

// Lifecycle events: inactive and paused stop and save, resumed goes on from
// the same second, hidden and detached change nothing.
TEST_F(PreviewTimerTest, TheBackgroundStopsTheCountdown)
{
    PreviewTimerWidget* bar = openPlayer();
    tk::AppLifecycle& lifecycle = tk::AppLifecycle::instance();
    lifecycle.handleStateChange(Qt::ApplicationActive);
    tick(3);
    lifecycle.handleStateChange(Qt::ApplicationInactive);
    EXPECT_FALSE(bar->isTracking());
    EXPECT_EQ(stored(), 3);
    tick(10);
    EXPECT_EQ(bar->remainingSeconds(), 597);
    lifecycle.handleWindowStateChange(Qt::WindowMinimized);
    EXPECT_EQ(lifecycle.state(), tk::AppLifecycleState::hidden);
    EXPECT_FALSE(bar->isTracking());
    lifecycle.handleStateChange(Qt::ApplicationActive);
    EXPECT_EQ(lifecycle.state(), tk::AppLifecycleState::resumed);
    EXPECT_TRUE(bar->isTracking());
    tick(2);
    EXPECT_EQ(bar->remainingSeconds(), 595);
    lifecycle.handleStateChange(Qt::ApplicationSuspended);
    EXPECT_FALSE(bar->isTracking());
    EXPECT_EQ(stored(), 5);
}

// At 5 seconds left one course request goes out; at 0 the player closes and
// the course's screen opens.
TEST_F(PreviewTimerTest, ExpiryClosesThePlayerAndOpensTheCourse)
{
    PreviewManager::instance().updateConsumedTime(QStringLiteral("v77"), QStringLiteral("9131"), 592);
    openPlayer();
    EXPECT_TRUE(shows(QStringLiteral("0 min 8 sec")));
    tick(3);
    ASSERT_TRUE(ts::waitFor([&] { return courseRequests == 1; }));
    settle();
    tick(5);
    EXPECT_EQ(courseRequests, 1) << "asked on every tick, sent once";
    EXPECT_EQ(stored(), 600);
    ASSERT_TRUE(ts::waitFor([&] { return !routeNames().contains(QStringLiteral("LivePlayer")); }));
    EXPECT_TRUE(ts::waitFor([&] { return routeNames().size() == 2 && routeNames().first() == u"LiveClasses"; }))
        << routeNames().join(u',').toStdString();
}

// A failed course request is tried again by the next tick; once the course
// is known nothing more is asked.
TEST_F(PreviewTimerTest, AFailedCourseFetchIsRetried)
{
    PreviewManager::instance().updateConsumedTime(QStringLiteral("v77"), QStringLiteral("9131"), 594);
    courseReply = ts::FakeReply::json({{"status", 500}, {"message", "down"}}, 500);
    openPlayer();
    tick(1);
    ASSERT_TRUE(ts::waitFor([&] { return courseRequests == 1; }));
    settle();
    courseReply = ts::FakeReply::json(previewCourse());
    tick(1);
    ASSERT_TRUE(ts::waitFor([&] { return courseRequests == 2; }));
    tick(2);
    EXPECT_EQ(courseRequests, 2);
}

// "Buy now" opens the course over the player; a course that cannot be
// fetched says so instead of doing nothing, and the next press asks again.
TEST_F(PreviewTimerTest, BuyNowOpensTheCourseOrSaysItCannot)
{
    courseReply = ts::FakeReply::json({{"status", 500}, {"message", "down"}}, 500);
    openPlayer();
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Buy now")));
    EXPECT_TRUE(shows(QStringLiteral("The course could not be opened right now. Please try again.")));
    EXPECT_EQ(courseRequests, 1);
    EXPECT_EQ(routeNames().last(), QStringLiteral("LivePlayer"));

    courseReply = ts::FakeReply::json(previewCourse());
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Buy now")));
    EXPECT_TRUE(ts::waitFor([&] { return routeNames().size() == 3; })) << routeNames().join(u',').toStdString();
    EXPECT_EQ(courseRequests, 2);
}

// Without a course id the key ends in "_default", no course is asked and the
// expiry only closes the player; an allowance already spent closes it at once.
TEST_F(PreviewTimerTest, WithoutACourseOrAllowanceThePlayerOnlyCloses)
{
    PreviewManager::instance().updateConsumedTime(QStringLiteral("v77"), std::nullopt, 597);
    openPlayer(std::nullopt);
    tick(3);
    EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("LiveClasses")}; }));
    EXPECT_EQ(stored(std::nullopt), 600);
    EXPECT_EQ(courseRequests, 0);

    PreviewTimerWidget* spent = openPlayer(std::nullopt);
    EXPECT_FALSE(spent->isActive());
    EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("LiveClasses")}; }));
}

TEST(PreviewTimerText, MinutesAndSecondsWithoutLeadingZeros)
{
    EXPECT_EQ(PreviewTimerWidget::formatTime(600), QStringLiteral("10 min 0 sec"));
    EXPECT_EQ(PreviewTimerWidget::formatTime(65), QStringLiteral("1 min 5 sec"));
    EXPECT_EQ(PreviewTimerWidget::formatTime(9), QStringLiteral("0 min 9 sec"));
}

tk::Json shortsReply(int count)
{
    tk::Json data = tk::Json::array();
    for (int i = 1; i <= count; ++i)
        data.push_back(
            {{"id", std::to_string(i)}, {"video_url", "https://media.example/short-" + std::to_string(i) + ".mp4"}});
    return {{"status", 200}, {"message", ""}, {"data", data}};
}

class VideoShortsTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        addVideoShortsScreens(ScreenFactories::shared());
        player::setVideoControllerFactory([this](const player::VideoSource& source) {
            auto made = std::make_unique<ts::FakeVideoController>(source);
            made->failInitialize = source.url.path().contains(u"broken");
            made->journal = &journal;
            controllers.append(made.get());
            return made;
        });
        server.on("GET", "/api/get/shorts", [this](const ts::RecordedRequest&) {
            ++shortsRequests;
            return shortsAnswer;
        });
    }
    void TearDown() override
    {
        AppRootTest::TearDown();
        player::setVideoControllerFactory({});
    }

    static void storeConfiguration(std::optional<QString> referer)
    {
        fixture::flavor().remoteAppConfig.reset();
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = std::move(referer);
        (void)LocalRepo().setConfiguration(configuration);
    }

    VideoShorts* openShorts()
    {
        auto* screen = qobject_cast<VideoShorts*>(ScreenFactories::shared().make({ScreenId::VideoShorts, {0}}));
        start(screen);
        return screen;
    }

    [[nodiscard]] ShortsPlayer* currentShort(const VideoShorts* screen) const
    {
        return screen->pager() ? qobject_cast<ShortsPlayer*>(screen->pager()->currentPageWidget()) : nullptr;
    }

    // Plays the current short up to 200 ms before its end.
    static void playToEnd(ShortsPlayer* page)
    {
        auto* video = static_cast<ts::FakeVideoController*>(page->controller());
        player::VideoPlayerValue value = video->value();
        value.position = value.duration - 0.2;
        video->report(value);
    }

    ts::FakeReply shortsAnswer = ts::FakeReply::json(shortsReply(2));
    int shortsRequests = 0;
    QList<ts::FakeVideoController*> controllers;
    QStringList journal;
};

// The feed's states: "No Shorts", the offline panel, the spinner without a
// cached configuration; one request per opening.
TEST_F(VideoShortsTest, EachStateShowsItsPanel)
{
    shortsAnswer = ts::FakeReply::json({{"status", 200}, {"message", ""}, {"data", tk::Json::array()}});
    openShorts();
    EXPECT_TRUE(shows(QStringLiteral("No content available"))) << "the empty panel";
    EXPECT_EQ(shortsRequests, 1);

    shortsAnswer = ts::FakeReply::json({{"status", 500}, {"message", "down"}}, 500);
    openShorts();
    EXPECT_TRUE(shows(QStringLiteral("Uh Oh!")));

    shortsAnswer = ts::FakeReply::json(shortsReply(2));
    VideoShorts* screen = openShorts();
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<Loading*>() != nullptr; }));
    EXPECT_EQ(screen->pager(), nullptr) << "no configuration cached";
    EXPECT_TRUE(controllers.isEmpty());
    EXPECT_EQ(shortsRequests, 3);
}

// The first short plays with the configured Referer; at its end the pager
// moves on, the first player is released and the second plays; the last one
// stops at its end. A short without a Referer setting sends it empty.
TEST_F(VideoShortsTest, AShortHandsOverToTheNextAtItsEnd)
{
    storeConfiguration(QStringLiteral("https://lindmar.example.com/"));
    VideoShorts* screen = openShorts();
    ASSERT_TRUE(ts::waitFor([&] { return currentShort(screen) && currentShort(screen)->isReady(); }));
    ASSERT_EQ(controllers.size(), 1);
    EXPECT_EQ(controllers[0]->source().headers,
              (QList<std::pair<QString, QString>>{
                  {QStringLiteral("Referer"), QStringLiteral("https://lindmar.example.com/")}}));
    EXPECT_TRUE(controllers[0]->value().isPlaying);

    playToEnd(currentShort(screen));
    ASSERT_TRUE(ts::waitFor([&] { return screen->pager()->page() == 1; }));
    ASSERT_TRUE(ts::waitFor([&] { return currentShort(screen)->isReady(); }));
    EXPECT_TRUE(journal.contains(QStringLiteral("https://media.example/short-1.mp4 release")));
    EXPECT_EQ(controllers.size(), 2);
    EXPECT_TRUE(currentShort(screen)->controller()->value().isPlaying);

    playToEnd(currentShort(screen));
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_EQ(screen->pager()->page(), 1) << "the last short simply ends";

    storeConfiguration(std::nullopt);
    screen = openShorts();
    ASSERT_TRUE(ts::waitFor([&] { return currentShort(screen) != nullptr; }));
    EXPECT_EQ(controllers.last()->source().headers.value(0).second, QString());
}

// A short that cannot be prepared keeps its spinner; the next one is still a
// swipe away, and going back makes a new player from the start.
TEST_F(VideoShortsTest, ABrokenShortKeepsItsSpinnerAndTheNextStaysReachable)
{
    storeConfiguration(QString());
    shortsAnswer = ts::FakeReply::json({{"status", 200},
                                        {"message", ""},
                                        {"data",
                                         {{{"video_url", "https://media.example/broken.mp4"}},
                                          {{"video_url", "https://media.example/short-2.mp4"}}}}});
    VideoShorts* screen = openShorts();
    ASSERT_TRUE(ts::waitFor([&] { return currentShort(screen) != nullptr; }));
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_FALSE(currentShort(screen)->isReady());
    QTest::keyClick(screen->pager(), Qt::Key_Down);
    ASSERT_EQ(screen->pager()->page(), 1);
    ASSERT_TRUE(ts::waitFor([&] { return currentShort(screen)->isReady(); }));
    QTest::keyClick(screen->pager(), Qt::Key_Up);
    ASSERT_EQ(screen->pager()->page(), 0);
    EXPECT_EQ(controllers.size(), 3) << "coming back builds a new player";
    EXPECT_TRUE(journal.contains(QStringLiteral("https://media.example/short-2.mp4 release")));
}

// Two taps pause and resume; the badge shows play, then pause.
TEST_F(VideoShortsTest, ATapTogglesPlaybackAndFlashesTheBadge)
{
    storeConfiguration(QString());
    VideoShorts* screen = openShorts();
    ASSERT_TRUE(ts::waitFor([&] { return currentShort(screen) && currentShort(screen)->isReady(); }));
    ShortsPlayer* page = currentShort(screen);
    QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
    EXPECT_FALSE(page->controller()->value().isPlaying);
    EXPECT_FALSE(page->badge()->showsPause());
    EXPECT_TRUE(page->badge()->isVisible());
    QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
    EXPECT_TRUE(page->controller()->value().isPlaying);
    EXPECT_TRUE(page->badge()->showsPause());
}

class ConnectYouTubeTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        os::setUrlOpenerForTesting([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        SignInData user;
        user.userid = QStringLiteral("58213");
        user.phone = QStringLiteral("9800000001");
        (void)LocalRepo().setUserData(user);
        (void)LocalRepo::writeText(local_repo_keys::kUserId, user.userid);
        server.on("GET", "/api/ytsubscription/get-yt-membership-details", [this](const ts::RecordedRequest&) {
            ++statusRequests;
            return statusAnswer;
        });
        server.on("POST", "/api/auth/getOneTimeToken", [this](const ts::RecordedRequest&) { return tokenAnswer; });
        server.on("POST", "/api/ytsubscription/disconnectYT",
                  [this](const ts::RecordedRequest&) { return unlinkAnswer; });
    }

    static ts::FakeReply status(const char* value)
    {
        return ts::FakeReply::json({{"status", 200}, {"message", ""}, {"data", {{"connection_status", value}}}});
    }

    ConnectYouTubeWidget* openPanel()
    {
        auto* page = new QWidget;
        auto* panel = new ConnectYouTubeWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(panel);
        column->addStretch();
        start(page);
        return panel;
    }

    firebase::DatabaseReference node() const
    {
        return FirebaseHelper().staticDatabaseReference().child(QStringLiteral("ytData/NTgyMTM="));
    }

    void TearDown() override
    {
        os::setUrlOpenerForTesting({});
        AppRootTest::TearDown();
    }

    QList<QUrl> opened;
    ts::FakeReply statusAnswer = status("not_connected");
    ts::FakeReply tokenAnswer = ts::FakeReply::json({{"status", 200}, {"message", ""}, {"data", "one+time/token=="}});
    ts::FakeReply unlinkAnswer = ts::FakeReply::json({{"status", 200}, {"message", ""}});
    int statusRequests = 0;
};

// The status in any case, a failed status and the user's node.
TEST_F(ConnectYouTubeTest, ThePanelFollowsTheServersStatus)
{
    const struct {
        const char* status;
        bool linked;
    } cases[] = {{"Connected", true}, {"WAITING_FOR_VERIFICATION", true}, {"not_connected", false}, {"", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.status);
        statusAnswer = status(each.status);
        ConnectYouTubeWidget* panel = openPanel();
        EXPECT_EQ(panel->ytNode(), QStringLiteral("NTgyMTM="));
        EXPECT_TRUE(
            shows(each.linked ? QStringLiteral("Disconnect YouTube\n") : QStringLiteral("Already a YouTube Member?")));
    }
    statusAnswer = ts::FakeReply::json({{"status", 500}, {"message", "down"}}, 500);
    openPanel();
    EXPECT_TRUE(shows(QStringLiteral("Error loading data")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Already a YouTube Member?")));
}

// The subscription page carries both values percent-encoded.
TEST(ConnectYouTubeAddress, BothTokensArePercentEncoded)
{
    const QString address =
        ConnectYouTubeWidget::subscriptionPageAddress(QStringLiteral("58213"), QStringLiteral("one+time/token=="));
    const QUrl url(address);
    EXPECT_TRUE(address.startsWith(QString::fromUtf8(settings::kYtSubscriptionSite) +
                                   QStringLiteral("get/youtube-data?version=3&token=")));
    EXPECT_FALSE(url.query(QUrl::FullyEncoded).contains(u'+'));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("token_a"), QUrl::FullyDecoded), QStringLiteral("one+time/token=="));
    // The user id enciphered under the build's IV, which the site knows.
    const QString token = query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    EXPECT_EQ(Security::decrypt(token + u':' + QString::fromLatin1(settings::kCipherIvBase64)),
              QStringLiteral("58213"));
}

// Connecting waits on the node: a value that is neither true nor false keeps
// the spinner, true links (and clears the node), false brings the connect
// block back with the message after a second.
TEST_F(ConnectYouTubeTest, TheNodeDecidesTheConnection)
{
    ConnectYouTubeWidget* panel = openPanel();
    ASSERT_TRUE(shows(QStringLiteral("Already a YouTube Member?")));
    ts::runTask(panel->startYoutubeConnection());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), ConnectYouTubeWidget::subscriptionPageAddress(
                                                          QStringLiteral("58213"), QStringLiteral("one+time/token==")));
    EXPECT_TRUE(panel->isConnecting());
    EXPECT_TRUE(shows(QStringLiteral("Hang in there, connecting your YouTube membership!")));
    ts::runTask(node().set(tk::Json{{"success", "yes"}}));
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_TRUE(panel->isConnecting());

    ts::runTask(node().set(tk::Json{{"success", false}}));
    ASSERT_TRUE(ts::waitFor([&] { return !ts::runTask(node().get()).exists(); }));
    EXPECT_TRUE(panel->isConnecting()) << "for a second yet";
    clock.advance(1s);
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isConnecting(); }));
    EXPECT_TRUE(shows(QStringLiteral("Already a YouTube Member?")));
    EXPECT_EQ(snackBarText(), QStringLiteral("Encountered an unexpected error, Please retry ! "));

    ts::runTask(panel->startYoutubeConnection());
    ts::runTask(node().set(tk::Json{{"success", true}}));
    ASSERT_TRUE(ts::waitFor([&] { return !panel->isConnecting(); }));
    EXPECT_TRUE(panel->isLinked());
    EXPECT_TRUE(ts::waitFor([&] { return !ts::runTask(node().get()).exists(); }));
}

// A failed token request opens nothing; a failed unlink keeps the dialog and
// the linked block; a successful one asks for the status again.
TEST_F(ConnectYouTubeTest, FailedRequestsChangeNothing)
{
    tokenAnswer = ts::FakeReply::json({{"status", 500}, {"message", "down"}}, 500);
    ConnectYouTubeWidget* panel = openPanel();
    ASSERT_TRUE(shows(QStringLiteral("Already a YouTube Member?")));
    ts::runTask(panel->startYoutubeConnection());
    EXPECT_FALSE(panel->isConnecting());
    EXPECT_TRUE(opened.isEmpty());

    statusAnswer = status("connected");
    panel = openPanel();
    ASSERT_TRUE(shows(QStringLiteral("Disconnect YouTube\n")));
    const int asked = statusRequests;
    unlinkAnswer = ts::FakeReply::json({{"status", 500}, {"message", "down"}}, 500);
    panel->disconnectYouTube();
    ASSERT_TRUE(shows(QStringLiteral("Are you sure you want to disconnect the membership?")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Yes")));
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Are you sure you want to disconnect the membership?")));
    EXPECT_EQ(statusRequests, asked);

    unlinkAnswer = ts::FakeReply::json({{"status", 200}, {"message", ""}});
    statusAnswer = status("not_connected");
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Yes")));
    EXPECT_TRUE(ts::waitFor([&] {
        return !ts::showsText(window(), QStringLiteral("Are you sure you want to disconnect the membership?"));
    }));
    EXPECT_TRUE(shows(QStringLiteral("Already a YouTube Member?")));
    EXPECT_TRUE(ts::waitFor([&] { return statusRequests == asked + 1; }));
}

// The channel of a native stream player, recording the commands it is sent.
class AVChannelDouble final : public AVPlayerChannel {
public:
    void invokeMethod(const QString& method, const QVariantMap& arguments) override
    {
        calls.append(arguments.isEmpty()
                         ? method
                         : method + u' ' + QString::number(arguments.value(QStringLiteral("seconds")).toDouble()));
    }
    QStringList calls;
};

class AVPlayerControlsTest : public fixture::AppRootTest {
protected:
    AVPlayerControls* openControls(bool seekable, AVPlayerValue value)
    {
        controller.seekable = seekable;
        controller.liveOnly = true;
        controller.bindChannel(&channel);
        controller.report(value);
        auto* controls = new AVPlayerControls({.controller = &controller, .seekable = seekable});
        start(controls);
        return controls;
    }

    static AVPlayerValue live(double position)
    {
        return {.initialised = true, .playing = true, .position = position, .seekableStart = 20, .liveEdge = 160};
    }

    [[nodiscard]] bool showsGoLive() const
    {
        auto* button = window()->findChild<QWidget*>(QStringLiteral("avGoLive"));
        return button && button->isVisible();
    }

    AVPlayerController controller;
    AVChannelDouble channel;
};

// Three forward taps 500 ms apart are one seek of +30 sent 800 ms after the
// last; the preview shows +30s until 700 ms after it.
TEST_F(AVPlayerControlsTest, JumpTapsAddUpToOneSeek)
{
    AVPlayerControls* controls = openControls(true, live(100));
    for (int tap = 0; tap < 3; ++tap) {
        QTest::mouseClick(window()->findChild<QPushButton*>(QStringLiteral("avJumpForward")), Qt::LeftButton);
        clock.advance(500ms);
    }
    EXPECT_EQ(controls->pendingJump(), 30);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("+30s")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("02:10")));
    EXPECT_TRUE(channel.calls.isEmpty());
    clock.advance(250ms);
    EXPECT_FALSE(controls->seekPreviewVisible()) << "700 ms after the last tap";
    clock.advance(100ms);
    ASSERT_TRUE(ts::waitFor([&] { return !channel.calls.isEmpty(); }));
    EXPECT_EQ(channel.calls, QStringList{QStringLiteral("seekTo 130")});
    EXPECT_EQ(controls->pendingJump(), 0);
}

// A jump stops at the seekable start and at the live edge.
TEST_F(AVPlayerControlsTest, JumpsAreClampedToTheSeekableRange)
{
    const struct {
        double position;
        int delta;
        double target;
    } cases[] = {{25, -10, 20}, {155, 10, 160}, {100, -10, 90}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.position);
        channel.calls.clear();
        AVPlayerControls* controls = openControls(true, live(each.position));
        controls->handleSeekTap(each.delta);
        EXPECT_EQ(controls->jumpTarget(), each.target);
        clock.advance(800ms);
        ASSERT_TRUE(ts::waitFor([&] { return !channel.calls.isEmpty(); }));
        EXPECT_EQ(channel.calls.first(), QStringLiteral("seekTo %1").arg(each.target));
    }
}

// "GO LIVE" shows only more than 10 seconds behind the live edge and sends
// the jump; a stream that may not be rewound shows "LIVE" and ignores jumps.
TEST_F(AVPlayerControlsTest, TheLiveEdgeDecidesGoLive)
{
    openControls(true, live(140));
    EXPECT_TRUE(showsGoLive()) << "20 seconds behind";
    controller.report(live(150));
    EXPECT_FALSE(showsGoLive()) << "10 seconds behind";
    controller.report(live(100));
    QTest::mouseClick(window()->findChild<QPushButton*>(QStringLiteral("avGoLive")), Qt::LeftButton);
    EXPECT_EQ(channel.calls, QStringList{QStringLiteral("jumpToLive")});
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("01:40 / 02:40")));

    channel.calls.clear();
    AVPlayerControls* controls = openControls(false, live(100));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("LIVE")));
    EXPECT_FALSE(showsGoLive());
    EXPECT_FALSE(window()->findChild<QWidget*>(QStringLiteral("avProgressBar"))->isVisible());
    controls->handleSeekTap(10);
    clock.advance(1s);
    EXPECT_EQ(controls->pendingJump(), 0);
    EXPECT_TRUE(channel.calls.isEmpty());
}

// Play/pause, the hide timer and the error overlay.
TEST_F(AVPlayerControlsTest, PlayPauseHideAndErrors)
{
    AVPlayerControls* controls = openControls(true, live(100));
    QTest::mouseClick(window()->findChild<QPushButton*>(QStringLiteral("avPlayPause")), Qt::LeftButton);
    EXPECT_EQ(channel.calls, QStringList{QStringLiteral("pause")});
    EXPECT_FALSE(controller.value().playing);
    clock.advance(3s);
    EXPECT_FALSE(controls->controlsVisible());
    QTest::mouseClick(controls, Qt::LeftButton);
    EXPECT_TRUE(controls->controlsVisible());
    AVPlayerValue failed = live(100);
    failed.error = QStringLiteral("Stream ended unexpectedly");
    controller.report(failed);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Stream ended unexpectedly")));
}

TEST(AVPlayerTime, HoursOnlyWhenThereAreAny)
{
    EXPECT_EQ(AVPlayerControls::formatTime(75), QStringLiteral("01:15"));
    EXPECT_EQ(AVPlayerControls::formatTime(3725), QStringLiteral("01:02:05"));
    EXPECT_EQ(AVPlayerControls::formatTime(59.9), QStringLiteral("00:59"));
}

// On this platform the widget shows the placeholder and the watermark only:
// no channel, no controls, and the commands do nothing.
TEST_F(AVPlayerControlsTest, ThePlaceholderHasNoControls)
{
    std::vector<QString> errors;
    auto* player = new AVPlayerWidget({.url = QStringLiteral("https://live.example/stream.m3u8"),
                                       .seekable = true,
                                       .liveOnly = false,
                                       .onReady = [] { ADD_FAILURE() << "never ready here"; },
                                       .onError = [&](const QString& error) { errors.push_back(error); }});
    start(player);
    EXPECT_TRUE(shows(QStringLiteral("AVPlayer only supported on iOS")));
    EXPECT_EQ(player->controls(), nullptr);
    EXPECT_FALSE(player->controller().hasChannel());
    EXPECT_TRUE(player->controller().seekable);
    EXPECT_FALSE(player->controller().liveOnly);
    player->controller().play();
    EXPECT_FALSE(player->controller().value().playing);
    EXPECT_TRUE(errors.empty());
}

} // namespace
