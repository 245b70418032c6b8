// The live players of the platform's own streams in the app's root, on fake
// video controllers, the in-memory database, a temporary store and the fake
// clock.

#include "app/blocs/hand_raise/hand_raise_bloc.h"
#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/agora/agora_voice_call_screen.h"
#include "app/screens/live_chats/live_chats.h"
#include "app/screens/players/live_players/live_rewind_video_player_screen.h"
#include "app/screens/players/live_players/live_video_player_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/av_player/av_player_controls.h"
#include "app/ui/av_player/av_player_widget.h"
#include "app/ui/hand_raise/hand_raise_call_widget.h"
#include "app/ui/hand_raise/hand_raise_request_widget.h"
#include "app/ui/loading.h"
#include "app/ui/poll/poll.h"
#include "app/ui/poll/poll_options_tile.h"
#include "app/ui/preview_timer_widget.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/player/system_ui.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/run_task.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

constexpr char kLiveReferer[] = "https://lindmar.example.com/";
const QString kStudent = QStringLiteral("58213");

TEST(LivePlayerLinks, OnlyThePlatformsLiveLinksLoseTheirQuery)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"https://cdn.example/browserliveplay/x.m3u8?token=1&a=b", "https://cdn.example/browserliveplay/x.m3u8"},
        {"https://cdn.example/liveclasses/x.m3u8?t=1", "https://cdn.example/liveclasses/x.m3u8"},
        {"https://cdn.example/x.m3u8?from=liveclasslowdelay", "https://cdn.example/x.m3u8"},
        {"https://cdn.example/other/x.m3u8?token=1", "https://cdn.example/other/x.m3u8?token=1"},
        {"https://cdn.example/LiveClasses/x.m3u8?t=1", "https://cdn.example/LiveClasses/x.m3u8?t=1"},
        {"https://cdn.example/liveclasses/x.m3u8", "https://cdn.example/liveclasses/x.m3u8"},
    };
    for (const auto& [link, played] : cases)
        EXPECT_EQ(LiveVideoPlayerScreen::playableLink(link), played) << link.toStdString();
}

TEST(LiveRewindFit, TheBoxTakesTheWidthUnlessItsHeightWouldNotFit)
{
    EXPECT_EQ(LiveRewindVideoPlayerScreen::fittedPlayerSize({1600, 1000}), QSize(1600, 900));
    EXPECT_EQ(LiveRewindVideoPlayerScreen::fittedPlayerSize({1600, 900}), QSize(1600, 900));
    EXPECT_EQ(LiveRewindVideoPlayerScreen::fittedPlayerSize({1600, 450}), QSize(800, 450));
    EXPECT_EQ(LiveRewindVideoPlayerScreen::fittedPlayerSize({0, 0}), QSize(0, 0));
}

class LivePlayersTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        player::setVideoControllerFactory([this](const player::VideoSource& source) {
            if (refuseVideos)
                throw std::runtime_error("the video module is missing");
            auto made = std::make_unique<ts::FakeVideoController>(source);
            made->journal = &journal;
            controllers.append(made.get());
            return made;
        });
        SignInData user;
        user.userid = kStudent;
        user.name = QStringLiteral("Asha");
        (void)LocalRepo().setUserData(user);
        (void)LocalRepo::writeText(local_repo_keys::kUserId, user.userid);
        storeConfiguration();
    }
    void TearDown() override
    {
        AppRootTest::TearDown();
        player::setVideoControllerFactory({});
        fixture::flavor().remoteAppConfig.reset();
    }

    static void storeConfiguration()
    {
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QString::fromLatin1(kLiveReferer);
        (void)LocalRepo().setConfiguration(configuration);
        fixture::flavor().remoteAppConfig = configuration;
    }

    static LiveVideoPlayerModel liveClass(const QString& liveId = QStringLiteral("L1"),
                                          std::optional<QString> rewind = QStringLiteral("0"))
    {
        return {.id = QStringLiteral("9501"),
                .courseId = QStringLiteral("9201"),
                .url = QStringLiteral("https://cdn.example/browserliveplay/class.m3u8?token=abc"),
                .title = QStringLiteral("Human Physiology Doubt Clinic"),
                .liveRewindEnable = std::move(rewind),
                .recordingSchedule = liveId,
                .chatStatus = QStringLiteral("1")};
    }

    // A home page, with the player pushed over it as the quality sheet does.
    QWidget* open(ScreenId id, const LiveVideoPlayerModel& model)
    {
        if (!m_navigator) {
            auto* home = new QLabel(QStringLiteral("Live classes"));
            home->setObjectName(QStringLiteral("LiveClasses"));
            start(home);
        }
        QWidget* screen = ScreenFactories::shared().make({id, {QVariant::fromValue(model)}});
        (void)m_navigator->push(tk::pageRoute(screen));
        (void)ts::waitFor([screen] { return screen->isVisible(); });
        return screen;
    }
    void close() { m_navigator->pop(); }

    [[nodiscard]] static tk::Json viewers(const QString& liveId)
    {
        return ts::runTask(
                   FirebaseHelper().staticDatabaseReference().child(QStringLiteral("LiveViewData/") + liveId).get())
            .value();
    }
    [[nodiscard]] static bool watching(const QString& liveId, bool expected)
    {
        const tk::Json entry = expected ? tk::Json({{kStudent.toStdString(), true}}) : tk::Json();
        return ts::waitFor([&] { return viewers(liveId) == entry; });
    }

    template<typename W>
    [[nodiscard]] static QList<W*> shown(const QWidget* root)
    {
        QList<W*> visible;
        for (W* widget : root->findChildren<W*>())
            if (widget->isVisibleTo(root->window()))
                visible.append(widget);
        return visible;
    }

    bool refuseVideos = false;
    QList<ts::FakeVideoController*> controllers;
    QStringList journal;
};

TEST_F(LivePlayersTest, TheStandardPlayerPlaysTheCutLinkWithTheRefererAndListsTheViewer)
{
    QWidget* screen = open(ScreenId::LiveVideoPlayerScreen, liveClass());
    ASSERT_NE(qobject_cast<LiveVideoPlayerScreen*>(screen), nullptr) << "no placeholder any more";
    ASSERT_EQ(controllers.size(), 1);
    const player::VideoSource& source = controllers.front()->source();
    EXPECT_EQ(source.url.toString(), QStringLiteral("https://cdn.example/browserliveplay/class.m3u8"));
    EXPECT_EQ(source.headers, (QList<std::pair<QString, QString>>{{"Referer", kLiveReferer}}));
    EXPECT_TRUE(ts::waitFor([this] { return controllers.front()->value().isPlaying; }));
    EXPECT_TRUE(shows(QStringLiteral("Live")));
    EXPECT_TRUE(shows(QStringLiteral("Human Physiology Doubt Clinic")));
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("videoLiveLabel")), nullptr) << "the live presentation";
    EXPECT_EQ(shown<LiveChats>(screen).size(), 1) << "the page's chat only, out of full screen";
    EXPECT_EQ(screen->findChildren<HandRaiseRequestWidget*>().size(), 1);
    EXPECT_EQ(screen->findChildren<HandRaiseCallWidget*>().size(), 1);
    EXPECT_TRUE(watching(QStringLiteral("L1"), true));

    // A stream that ends starts again.
    player::VideoPlayerValue finished = controllers.front()->value();
    finished.duration = 10;
    finished.position = 10;
    controllers.front()->report(finished);
    EXPECT_EQ(controllers.front()->calls.mid(controllers.front()->calls.size() - 2), QStringList({"seek 0", "play"}));

    player::SystemUi::setPreferredOrientations({player::DeviceOrientation::landscapeLeft});
    close();
    EXPECT_TRUE(watching(QStringLiteral("L1"), false));
    EXPECT_TRUE(ts::waitFor([this] { return journal.last().endsWith(u"release"); }));
    EXPECT_EQ(player::SystemUi::preferredOrientations(),
              QList<player::DeviceOrientation>{player::DeviceOrientation::portraitUp});
}

TEST_F(LivePlayersTest, OnlyALiveRewindFlagOfZeroGivesTheLivePresentation)
{
    for (const std::optional<QString>& flag : {std::optional<QString>(QStringLiteral("0")),
                                               std::optional<QString>(QStringLiteral("2")), std::optional<QString>()}) {
        SCOPED_TRACE(flag.value_or(QStringLiteral("absent")).toStdString());
        QWidget* screen = open(ScreenId::LiveVideoPlayerScreen, liveClass(QStringLiteral("L1"), flag));
        auto* host = screen->findChild<player::VideoPlayerHost*>();
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->settings().isLive, flag == u"0");
        EXPECT_FALSE(host->settings().allowPlaybackSpeedChanging);
        close();
    }
}

TEST_F(LivePlayersTest, WithoutAStoredConfigurationBothPlayersKeepTheSpinner)
{
    (void)LocalRepo().remove(local_repo_keys::kConfiguration);
    fixture::flavor().remoteAppConfig.reset();
    for (const ScreenId id : {ScreenId::LiveVideoPlayerScreen, ScreenId::LiveRewindVideoPlayerScreen}) {
        QWidget* screen = open(id, liveClass());
        EXPECT_EQ(shown<Loading>(screen).size(), 1);
        EXPECT_TRUE(screen->findChildren<AVPlayerWidget*>().isEmpty());
        close();
    }
    EXPECT_TRUE(controllers.isEmpty());
}

TEST_F(LivePlayersTest, AFailingStreamOrAMissingPlayerShowsItsErrorInThePicture)
{
    QWidget* screen = open(ScreenId::LiveVideoPlayerScreen, liveClass());
    player::VideoPlayerValue broken = controllers.front()->value();
    broken.errorDescription = QStringLiteral("HTTP 403 Forbidden");
    controllers.front()->report(broken);
    EXPECT_TRUE(ts::waitFor([screen] { return ts::showsText(screen, QStringLiteral("HTTP 403 Forbidden")); }));
    close();

    refuseVideos = true;
    screen = open(ScreenId::LiveVideoPlayerScreen, liveClass());
    EXPECT_TRUE(ts::showsText(screen, QStringLiteral("the video module is missing")));
    EXPECT_TRUE(shows(QStringLiteral("Human Physiology Doubt Clinic"))) << "the rest of the page stays";
}

TEST_F(LivePlayersTest, AnEmptyLiveIdHidesTheChatAndWritesNoViewer)
{
    for (const ScreenId id : {ScreenId::LiveVideoPlayerScreen, ScreenId::LiveRewindVideoPlayerScreen}) {
        QWidget* screen = open(id, liveClass(QString()));
        EXPECT_TRUE(screen->findChildren<LiveChats*>().isEmpty()) << "neither the page's nor the player's";
        EXPECT_EQ(screen->findChildren<Poll*>().size(), 1);
        EXPECT_EQ(screen->findChildren<HandRaiseRequestWidget*>().size(), 1);
        EXPECT_EQ(screen->findChildren<HandRaiseCallWidget*>().size(), 1);
        close();
    }
    EXPECT_TRUE(ts::runTask(FirebaseHelper().staticDatabaseReference().child(QStringLiteral("LiveViewData")).get())
                    .value()
                    .is_null());
}

TEST_F(LivePlayersTest, ThePreviewBarShowsOnlyForAPreview)
{
    for (const ScreenId id : {ScreenId::LiveVideoPlayerScreen, ScreenId::LiveRewindVideoPlayerScreen}) {
        LiveVideoPlayerModel model = liveClass();
        QWidget* screen = open(id, model);
        EXPECT_TRUE(screen->findChildren<PreviewTimerWidget*>().isEmpty());
        close();
        model.enablePreview = true;
        screen = open(id, model);
        EXPECT_EQ(screen->findChildren<PreviewTimerWidget*>().size(), 1);
        close();
    }
}

TEST_F(LivePlayersTest, FullScreenShowsThePollAndTheChatOverTheVideo)
{
    QWidget* screen = open(ScreenId::LiveVideoPlayerScreen, liveClass());
    auto* host = screen->findChild<player::VideoPlayerHost*>();
    ASSERT_NE(host, nullptr);
    Poll* overlayPoll = nullptr;
    for (Poll* poll : screen->findChildren<Poll*>())
        if (poll->isOverlay())
            overlayPoll = poll;
    ASSERT_NE(overlayPoll, nullptr);
    EXPECT_FALSE(overlayPoll->parentWidget()->isVisibleTo(screen));
    // In full screen the picture covers the window, the page's chat beneath.
    host->enterFullScreen();
    EXPECT_TRUE(overlayPoll->parentWidget()->isVisibleTo(window()));
    EXPECT_EQ(shown<LiveChats>(window()).size(), 2) << "the chat on the player";
    host->exitFullScreen();
    EXPECT_EQ(shown<LiveChats>(window()).size(), 1);
}

TEST_F(LivePlayersTest, TwoPlayersEachRemoveOnlyTheirOwnViewerEntry)
{
    open(ScreenId::LiveVideoPlayerScreen, liveClass(QStringLiteral("L1")));
    open(ScreenId::LiveRewindVideoPlayerScreen, liveClass(QStringLiteral("L2"), QStringLiteral("1")));
    EXPECT_TRUE(watching(QStringLiteral("L1"), true));
    EXPECT_TRUE(watching(QStringLiteral("L2"), true));
    close();
    EXPECT_TRUE(watching(QStringLiteral("L2"), false));
    EXPECT_TRUE(watching(QStringLiteral("L1"), true));
    close();
    EXPECT_TRUE(watching(QStringLiteral("L1"), false));
}

TEST_F(LivePlayersTest, TheCallBarSilencesTheVideoAndClosingThePlayerEndsTheCall)
{
    QWidget* screen = open(ScreenId::LiveVideoPlayerScreen, liveClass());
    ts::runTask(FirebaseHelper()
                    .staticDatabaseReference()
                    .child(QStringLiteral("data/handRaise/L1/current_live_call/") + kStudent)
                    .set({{"room_id", "r1"}, {"voice_call_token", "t1"}}));
    auto& handRaise = tk::read<HandRaiseBloc>(screen);
    handRaise.add(ActivateHandRaise{QStringLiteral("k1"), QStringLiteral("L1")});
    AgoraVoiceCallScreen* bar = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (bar = screen->findChild<AgoraVoiceCallScreen*>()) != nullptr; }));
    QTest::mouseClick(bar->muteButton(), Qt::LeftButton);
    QTest::mouseClick(bar->muteButton(), Qt::LeftButton);
    EXPECT_TRUE(ts::waitFor([this] { return controllers.front()->value().volume == 0.0; }));

    // The bar gives the video its volume back before the player is released.
    close();
    EXPECT_TRUE(ts::waitFor([this] { return journal.last().endsWith(u"release"); }));
    EXPECT_TRUE(journal.filter(QStringLiteral("volume")).last().endsWith(u"volume 1"));
    EXPECT_EQ(handRaise.state(), HandRaiseState(HandRaiseInitial{})) << "no call under the next class";
}

TEST_F(LivePlayersTest, TheRewindPlayerSwitchesToItsBlackFullScreenPage)
{
    auto* screen = qobject_cast<LiveRewindVideoPlayerScreen*>(
        open(ScreenId::LiveRewindVideoPlayerScreen, liveClass(QStringLiteral("L1"), QStringLiteral("1"))));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shows(QStringLiteral("AVPlayer only supported on iOS")));
    EXPECT_TRUE(shows(QStringLiteral("Human Physiology Doubt Clinic")));
    auto* player = screen->findChild<AVPlayerWidget*>();
    player->onPlayerReady();
    auto* fullScreen = player->findChild<QPushButton*>(QStringLiteral("avFullScreen"));
    ASSERT_NE(fullScreen, nullptr);
    QTest::mouseClick(fullScreen, Qt::LeftButton);
    EXPECT_TRUE(screen->isFullScreen());
    EXPECT_FALSE(ts::showsText(screen, QStringLiteral("Human Physiology Doubt Clinic"), ts::TextMatch::Contains));
    EXPECT_TRUE(player->isVisibleTo(screen));
    EXPECT_EQ(shown<LiveChats>(player).size(), 1) << "the chat on the player";

    // The controls are made again for full screen on the next turn.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    ASSERT_NE(player->findChild<QPushButton*>(QStringLiteral("avFullScreen")), nullptr);
    QTest::mouseClick(player->findChild<QPushButton*>(QStringLiteral("avFullScreen")), Qt::LeftButton);
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_TRUE(shows(QStringLiteral("Human Physiology Doubt Clinic")));
    EXPECT_TRUE(shown<LiveChats>(player).isEmpty());
}

} // namespace

// In a 1280 by 860 window, with a pinned message above the chat, the
// standard player's docked poll opens with every option a line of its text
// high, never a sliver.
TEST_F(LivePlayersTest, AWideWindowOpensTheDockedPollWithItsOptionsReadable)
{
    QWidget* screen = open(ScreenId::LiveVideoPlayerScreen, liveClass());
    screen->window()->resize(1280, 860);
    ts::runTask(FirebaseHelper().staticDatabaseReference().child(QStringLiteral("chat_switcher/L1")).set(true));
    const firebase::DatabaseReference database = FirebaseHelper().staticDatabaseReference();
    ts::runTask(database.child(QStringLiteral("adminMessages/L1/pinned"))
                    .set(tk::Json::parse(R"({"pinstatus": "1", "postedAt": 1700000000000,
        "userComment": "Keep your notebooks ready.", "userId": "-1", "userName": "Admin"})")));
    ts::runTask(database.child(QStringLiteral("data/live_quick_polls/L1"))
                    .set(tk::Json::parse(R"({"active_poll": {"question": "Which gas do plants give off?",
        "options": ["Oxygen", "Nitrogen", "Carbon dioxide", "Helium"], "totalOptions": 4},
        "active_poll_answer": {"option_0": 0, "option_1": 0, "option_2": 0, "option_3": 0}})")));
    ASSERT_TRUE(shows(QStringLiteral("Which gas do plants give off?")));
    // The docked poll opens on its header.
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    QWidget* header = nullptr;
    for (QWidget* each : screen->findChildren<QWidget*>(QStringLiteral("pollHeader")))
        if (each->isVisibleTo(screen->window()))
            header = each;
    ASSERT_TRUE(header);
    QTest::mouseClick(header, Qt::LeftButton, {}, header->rect().center());
    ASSERT_TRUE(ts::waitFor([screen] { return shown<PollOptionsTile>(screen).size() == 4; }));
    EXPECT_TRUE(shows(QStringLiteral("Keep your notebooks ready.")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    captureWindow(QStringLiteral("live-player-wide-poll"));
    EXPECT_TRUE(shows(QStringLiteral("Carbon dioxide")));
    const QList<PollOptionsTile*> tiles = shown<PollOptionsTile>(screen);
    for (PollOptionsTile* tile : tiles) {
        SCOPED_TRACE(tile->optionText().toStdString());
        const auto* text = tile->findChild<QLabel*>();
        ASSERT_TRUE(text);
        EXPECT_GE(tile->height(), text->fontMetrics().height() + 8) << "a sliver of an option";
        EXPECT_GE(text->height(), text->fontMetrics().height());
    }
}
