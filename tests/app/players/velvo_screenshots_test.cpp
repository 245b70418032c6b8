// The native player screen with Lindmar's real native view on the test
// display, playing an HLS stream of the loopback server that demands the
// app's Referer: it resumes at the saved position, its panel opens, and back
// stores the position and reports; and the "Select Quality" sheet in each of
// its modes (LINDMAR_SCREENSHOT_DIR keeps the pictures).

#include "app/screens/players/mac_velvo.h"
#include "app/screens/players/velvo.h"
#include "app/storage/local_repo.h"
#include "app/ui/video_qualities_popup.h"
#include "config/build_settings.h"
#include "host/velvo_player/velvo_platform_view.h"
#include "host/velvo_player/velvo_plugin.h"
#include "platform/player/player.h"
#include "platform/player/player_options.h"
#include "platform/player/player_view.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/players/referer_stream.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/media/test_media.h"
#include "toolkit/engine/engine.h"

#include <QToolButton>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

// Fixture for the native player screen and the quality sheet. It registers the plugin with an
// engine of its own, so the screen gets a real native view, whose player the test reads through
// nativePlayer(). The stream is shared by the suite; server replies, configuration and engine are
// new for each test.
class VelvoScreenshots : public fixture::AppRootTest {
protected:
    static void SetUpTestSuite()
    {
        s_stream = std::make_unique<QTemporaryDir>();
        ts::makeHlsStream(s_stream->path(), ts::ClipSpec{12, {320, 180}, 10});
    }
    // Resetting the pointer deletes the temporary folder at the end of the suite instead of at the
    // program's exit.
    static void TearDownTestSuite() { s_stream.reset(); }

    void SetUp() override
    {
        AppRootTest::SetUp();
        player::globalPlayerOptions().audioOutput = false;
        // The plugin must be registered before a test pushes the screen, since the native view
        // comes from it. The engine belongs to the fixture, so each test registers afresh.
        VelvoPlugin::registerWith(m_engine.registrarForPlugin(QStringLiteral("VelvoPlugin")));
        ts::serveRefererStream(server, s_stream->path(), settings::kDefaultMediaReferer);
        server.on("GET", "/api/get/canviewvideo",
                  FakeReply::json({{"status", 200},
                                   {"message", "ok"},
                                   {"data", {{"time_left", "2 hours 30 minutes"}, {"video_views_left", "4"}}}}));
        // The reply is written out here because the test looks for the title "Worked example" in
        // the opened panel.
        server.on(
            "GET", "/api/get/get_video_timestamps",
            FakeReply::json(
                {{"status", 200},
                 {"message", "ok"},
                 {"data", tk::Json::array({{{"from_time", "0"}, {"to_time", "4"}, {"title", "Introduction"}},
                                           {{"from_time", "4"}, {"to_time", "12"}, {"title", "Worked example"}}})}}));
        // Leaving the player reports to this address, and the first test counts the requests that
        // arrive.
        server.on("POST", "/api/post/update_video_views_watch_time",
                  FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
        ConfigurationModel configuration;
        configuration.enableCheckVideoLimits = true;
        configuration.courseRemoteConfig.VIDEO_MARK_AS_COMPLETE = QStringLiteral("1");
        configuration.courseRemoteConfig.VIDEO_TIMESTAMP = QStringLiteral("1");
        configuration.basicRemoteConfig.WATER_MARK_FOR_VIDEOS = QStringLiteral("1");
        (void)LocalRepo().setConfiguration(configuration);
        // The flavor's copy is global and is cleared in TearDown, while the stored copy goes
        // through LocalRepo. Both are in place before a screen is built.
        fixture::flavor().remoteAppConfig = configuration;
    }
    void TearDown() override
    {
        // The base class is torn down while the flavor and the audio setting still hold the test's
        // values; only then are they put back.
        AppRootTest::TearDown();
        fixture::flavor().remoteAppConfig.reset();
        player::globalPlayerOptions().audioOutput = true;
    }

    [[nodiscard]] QString stream() const { return server.url(QStringLiteral("/hls/index.m3u8")).toString(); }

    static CourseRecordData courseItem()
    {
        tk::Json item = samples::contentItemJson();
        item["course_id"] = "12";
        item["ytFlag"] = "0";
        item["Title"] = "Lecture 1: Quadratic equations and the discriminant";
        item["quiz_title_id"] = "77";
        return CourseRecordData::fromJson(item);
    }

    // The native view's player; null until there is one.
    [[nodiscard]] player::Player* nativePlayer() const
    {
        // The view is searched for on each call, and null comes back both when there is no view
        // and when the view has no player view yet. Callers that poll early must test the result
        // before using it.
        auto* view = window()->findChild<VelvoPlatformView*>();
        return view && view->playerView() ? view->playerView()->player() : nullptr;
    }

    static void settle()
    {
        (void)ts::waitFor([] { return false; }, 600ms);
    }

    // As a member of the derived fixture, the engine outlives TearDown and is destroyed before the
    // members of the base class.
    tk::Engine m_engine;
    inline static std::unique_ptr<QTemporaryDir> s_stream;
};

// Follows one viewing from the saved 3 seconds through the panel to the close, then checks what
// the close left behind in storage and on the server.
TEST_F(VelvoScreenshots, PlaysFromTheSavedPositionOpensThePanelAndTheCloseStoresIt)
{
    (void)LocalRepo().setVideoWatchTime(QStringLiteral("901"), 3);
    // An empty page is the first route, so that back() has something to return to when it closes
    // the player pushed on top.
    start(new QWidget);
    window()->resize(1100, 640);
    tk::Json course = samples::courseJson();
    course["is_paid"] = "1";
    auto* screen = new Velvo({.video = VideoPlayerModel{.id = QStringLiteral("901"), .url = stream()},
                              .videoData = courseItem(),
                              .courseData = AllCourseData::fromJson(course)});
    (void)m_navigator->push(tk::pageRoute(screen));
    // The app's clock is the test's: it moves for the seek's retries.
    ASSERT_TRUE(ts::waitFor(
        [&] {
            // Each poll moves the test's clock by 50 ms, so 20 polls make one second for the app,
            // while the native player runs in real time.
            clock.advance(50ms);
            return nativePlayer() && nativePlayer()->currentTime() >= 3.0;
        },
        20s))
        << "the stream did not play from the saved position";
    // The wait stops at the first reading of 3.0 or more, so 6.0 or beyond would mean a seek that
    // went too far.
    EXPECT_LT(nativePlayer()->currentTime(), 6.0);
    settle();
    captureWindow(QStringLiteral("velvo-layout-panel-closed"));

    auto* layout = window()->findChild<MacVelvo*>();
    ASSERT_TRUE(layout);
    window()->findChild<QToolButton*>(QStringLiteral("macVelvoPanelButton"))->click();
    ASSERT_TRUE(shows(QStringLiteral("Time Left : 2 hours 30 minutes")));
    ASSERT_TRUE(shows(QStringLiteral("Worked example")));
    EXPECT_TRUE(layout->isPanelOpen());
    settle();
    captureWindow(QStringLiteral("velvo-layout-panel-open"));
    // The player is looked up again once the panel is open, because the lines below use it without
    // a null check.
    ASSERT_TRUE(nativePlayer()) << "opening the panel kept the player";

    // Playing on to 4.5 makes the stored value telling: the test itself saved 3, so a result of at
    // least 4 can only come from the close.
    ASSERT_TRUE(ts::waitFor([&] { return nativePlayer()->currentTime() >= 4.5; }, 20s));
    // The pointer turns null when the screen is destroyed, which is how the test sees that the
    // close has finished. The plain screen pointer must not be used after this.
    const QPointer<Velvo> alive(screen);
    m_navigator->back();
    ASSERT_TRUE(ts::waitFor([&] { return alive.isNull(); }, 10s));
    // A missing entry counts as 0 and fails the check like a position that is too low.
    EXPECT_GE(LocalRepo().getVideoWatchTime(QStringLiteral("901")).value_or(0), 4);
    // The report may arrive after the screen is gone, hence the wait. It needs exactly one
    // request, so two reports between polls would fail it.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(u"/api/post/update_video_views_watch_time").size() == 1; }));
    for (const ts::RecordedRequest& request : server.requests()) {
        if (request.path.startsWith(u"/hls/")) {
            EXPECT_EQ(request.header("Referer"), settings::kDefaultMediaReferer) << request.target.toStdString();
        }
    }
}

TEST_F(VelvoScreenshots, TheQualitySheetInEachMode)
{
    start(new QWidget);
    window()->resize(800, 600);
    const auto enciphered = [](const char* plain) { return samples::enciphered(QString::fromLatin1(plain)); };
    // Each entry fills a different link list, and that choice selects the sheet's mode. The name
    // serves as the picture's file name and as the trace in a failure. The quality list holds
    // plain addresses, while the other three hold enciphered ones.
    const struct {
        const char* name;
        VideoQualitiesPopup::Properties properties;
    } modes[] = {
        {"quality-sheet-download-links",
         {.downloadLinks =
              QList<CourseRecordedDownloadLink>{
                  {.bitrate = "2400", .quality = "720p", .path = enciphered("https://cdn.example/hls/720.m3u8")},
                  {.bitrate = "800", .quality = "360p", .path = enciphered("https://cdn.example/360.mp4")}}}},
        {"quality-sheet-quality-list",
         {.qualityLinks = QList<RecordedVideoQualityModel>{{"240p", "https://cdn.example/240.m3u8"},
                                                           {"480p", "https://cdn.example/480.m3u8"},
                                                           {"1080p", "https://cdn.example/1080.m3u8"}}}},
        {"quality-sheet-encrypted-links",
         {.encryptedLinks = QList<CourseRecordedEncryptedLink>{{"HD", enciphered("https://cdn.example/hd.enc")},
                                                               {"SD", enciphered("https://cdn.example/sd.enc")}}}},
        {"quality-sheet-live",
         {.liveStreamLinks =
              QList<CourseRecordedLiveStreamLink>{{"720p", enciphered("https://live.example/720.m3u8")},
                                                  {"Fast Server 1", enciphered("https://live.example/fast.m3u8")},
                                                  {"480p", enciphered("https://live.example/480.m3u8")}},
          .liveVideoPlayerModel = LiveVideoPlayerModel{}}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        (void)VideoQualitiesPopup::show(m_navigator->currentRoute()->content(), mode.properties);
        ASSERT_TRUE(shows(QStringLiteral("Select Quality")));
        settle();
        captureWindow(QString::fromLatin1(mode.name));
        // The old sheet has to be gone before the next round. Otherwise its "Select Quality" title
        // could satisfy the check meant for the next sheet, and the picture could show the wrong
        // one.
        m_navigator->pop();
        ASSERT_TRUE(ts::waitFor([&] { return !window()->findChild<VideoQualitiesPopup*>(); }));
    }
}

} // namespace
