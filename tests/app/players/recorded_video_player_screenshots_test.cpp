// The recorded video player with the real libmpv player on a stream of the
// loopback server that demands the app's Referer, painted on the test display:
// it starts at the saved position, switches quality from the position reached,
// and shows its page, both sheets and the PDF panel (LINDMAR_SCREENSHOT_DIR
// keeps the pictures).

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/screens/players/recorded_video_player.h"
#include "app/storage/local_repo.h"
#include "app/ui/player_action_sheet.h"
#include "config/build_settings.h"
#include "config/build_tree.h"
#include "platform/player/mpv_video_controller.h"
#include "platform/player/player_options.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/players/referer_stream.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/media/test_media.h"

#include <QFile>
#include <QPushButton>
#include <QScrollArea>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

// Fixture for the recorded player's pictures. One generated HLS stream serves the whole suite,
// while each test gets its own server replies and configuration. The screen is built from
// properties(), whose links lead back to the loopback server, and the test drives it through its
// controller, its host and named widgets. The video id 901 ties the saved position in LocalRepo to
// the screen.
class RecordedVideoPlayerScreenshots : public fixture::AppRootTest {
protected:
    static void SetUpTestSuite()
    {
        // The folder is made once for the suite because generating the stream is independent of
        // any test. It has to stay until the last test ends, since the server's handler reads its
        // files at each request.
        s_stream = std::make_unique<QTemporaryDir>();
        ts::makeHlsStream(s_stream->path(), ts::ClipSpec{12, {320, 180}, 10});
    }
    static void TearDownTestSuite() { s_stream.reset(); }

    void SetUp() override
    {
        AppRootTest::SetUp();
        // The audio switch, the controller factory and the flavor's configuration are global, so
        // each value set from here on needs its counterpart in TearDown, or it would leak into
        // later tests of the same program.
        player::globalPlayerOptions().audioOutput = false;
        player::setVideoControllerFactory(
            [](const player::VideoSource& source) { return std::make_unique<player::MpvVideoController>(source); });
        // A request with another Referer gets 403, so a playing video already shows that the
        // player passes the header on.
        ts::serveRefererStream(server, s_stream->path(), settings::kDefaultMediaReferer);
        server.on("GET", "/api/get/canviewvideo",
                  FakeReply::json({{"status", 200},
                                   {"message", "ok"},
                                   {"data", {{"time_left", "2 hours 30 minutes"}, {"video_views_left", "4"}}}}));
        server.on("GET", "/api/get/get_video_timestamps",
                  FakeReply::json(platformFixture("api/get/get_video_timestamps.json")));
        ConfigurationModel configuration;
        configuration.enableCheckVideoLimits = true;
        // These remote values are strings, so a switch is turned on with "1" and not with a
        // boolean.
        configuration.courseRemoteConfig.OPEN_PDF_BELOW_VIDEO = QStringLiteral("1");
        configuration.courseRemoteConfig.VIDEO_MARK_AS_COMPLETE = QStringLiteral("1");
        configuration.courseRemoteConfig.VIDEO_TIMESTAMP = QStringLiteral("1");
        (void)LocalRepo().setConfiguration(configuration);
        // The same configuration goes to the local storage and to the flavor, and both must be set
        // before a test builds its screen.
        fixture::flavor().remoteAppConfig = configuration;
    }
    void TearDown() override
    {
        // The base class goes first, so whatever it takes down still meets the test's
        // configuration and factory. An empty factory then removes the one set in SetUp.
        AppRootTest::TearDown();
        fixture::flavor().remoteAppConfig.reset();
        player::setVideoControllerFactory({});
        player::globalPlayerOptions().audioOutput = true;
    }

    static tk::Json platformFixture(const char* name)
    {
        QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/")) +
                   QString::fromLatin1(name));
        // A file that can't be opened gives a default Json instead of a failure here, so a wrong
        // name shows up only in what the screen makes of the reply.
        return file.open(QIODevice::ReadOnly) ? tk::parseJson(QString::fromUtf8(file.readAll())) : tk::Json();
    }

    [[nodiscard]] QString link(const char* quality) const
    {
        // The query only tells the two qualities apart. The server picks the file by path, so 240
        // and 720 both deliver the same index.m3u8, and the chosen link is what proves a switch.
        return server.url(QStringLiteral("/hls/index.m3u8")).toString() + QStringLiteral("?quality=") +
               QString::fromLatin1(quality);
    }

    [[nodiscard]] RecordedVideoPlayer::Properties properties() const
    {
        tk::Json item = samples::contentItemJson();
        item["pdf_link"] = samples::enciphered(QStringLiteral("https://cdn.example/notes.pdf"));
        item["quiz_title_id"] = "77";
        tk::Json course = samples::courseJson();
        course["is_paid"] = "1";
        return {.video = {.id = QStringLiteral("901"),
                          .courseId = QStringLiteral("12"),
                          .ytFlag = QStringLiteral("0"),
                          .url = link("240"),
                          .title = QStringLiteral("Lecture 1: Quadratic equations and the discriminant")},
                .videoData = CourseRecordData::fromJson(item),
                .qualityLinks = {{QStringLiteral("240p"), link("240")}, {QStringLiteral("720p"), link("720")}},
                .courseData = AllCourseData::fromJson(course)};
    }

    // The condition never holds, so this is a fixed pause of 600 ms before a picture, and the
    // timeout it reports is dropped.
    static void settle()
    {
        (void)ts::waitFor([] { return false; }, 600ms);
    }

    // Scrolls the page's list to the part named `name`.
    void showInTheList(const QString& name) const
    {
        auto* part = window()->findChild<QWidget*>(name);
        ASSERT_TRUE(part);
        QWidget* at = part;
        // The climb ends at the nearest scroll area around the part, or at null when there is
        // none. A failed ASSERT leaves only this helper; the test goes on, marked as failed.
        while (at && !qobject_cast<QScrollArea*>(at))
            at = at->parentWidget();
        ASSERT_TRUE(at);
        static_cast<QScrollArea*>(at)->ensureWidgetVisible(part, 0, 0);
    }

    inline static std::unique_ptr<QTemporaryDir> s_stream;
};

TEST_F(RecordedVideoPlayerScreenshots, PlaysFromTheSavedPositionSwitchesQualityAndShowsItsSheets)
{
    (void)LocalRepo().setVideoWatchTime(QStringLiteral("901"), 3);
    auto* screen = new RecordedVideoPlayer(properties());
    start(screen);
    window()->resize(960, 720);
    // The controller is fetched anew on each call and used without a null check, so the wait for a
    // playing controller has to come before the first use.
    const auto position = [&] { return screen->controller()->value().position; };
    ASSERT_TRUE(ts::waitFor([&] { return screen->controller() && screen->controller()->value().isPlaying; }, 20s));
    EXPECT_TRUE(ts::waitFor([&] { return position() >= 3.0; }, 5s)) << "it did not start at the saved position";
    // From 4.2 on, the whole second taken before the switch is at least 4 and so differs from the
    // saved 3.
    ASSERT_TRUE(ts::waitFor([&] { return position() >= 4.2; }, 20s));
    ASSERT_TRUE(shows(QStringLiteral("Time Left : 2 hours 30 minutes")));
    settle();
    captureWindow(QStringLiteral("recorded-video-player-page"));
    showInTheList(QStringLiteral("recordedInformationPanel"));
    ASSERT_TRUE(shows(QStringLiteral("Transcripts")));
    settle();
    captureWindow(QStringLiteral("recorded-video-player-panel"));
    // The player box is scrolled back into view, because the panel's picture left the list further
    // down.
    showInTheList(QStringLiteral("recordedPlayerBox"));

    screen->host()->showOptions();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PlayerActionSheet*>("recordedOptionsSheet"); }));
    settle();
    captureWindow(QStringLiteral("recorded-video-player-options-sheet"));
    // The quality sheet is reached through the last action of the options sheet, so the order of
    // those actions matters to this test.
    window()->findChild<PlayerActionSheet*>("recordedOptionsSheet")->actionButtons().constLast()->click();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PlayerActionSheet*>("recordedQualitySheet"); }));
    settle();
    captureWindow(QStringLiteral("recorded-video-player-quality-sheet"));

    // The position is read before the click and cut to the whole second: 5.7 gives 5, so a resume
    // that drops the fraction still passes.
    const double reached = std::floor(position());
    // The last button stands for 720p, the second entry of qualityLinks; the next check confirms
    // it by its link.
    window()->findChild<PlayerActionSheet*>("recordedQualitySheet")->actionButtons().constLast()->click();
    ASSERT_EQ(screen->selectedQuality(), link("720"));
    ASSERT_TRUE(ts::waitFor([&] { return screen->controller()->value().isPlaying && position() >= reached; }, 20s))
        << "the new quality did not go on from " << reached;
    // The upper bound catches a jump ahead: with 5 reached, the first reading after the switch
    // must stay below 8.
    EXPECT_LT(position(), reached + 3.0);
    // This covers the requests of both qualities, for the playlist as well as for the media files
    // it names.
    for (const ts::RecordedRequest& request : server.requests()) {
        if (request.path.startsWith(u"/hls/")) {
            EXPECT_EQ(request.header("Referer"), settings::kDefaultMediaReferer) << request.target.toStdString();
        }
    }

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View PDF")));
    ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<QWidget*>(QStringLiteral("recordedPdfPanel")); }));
    showInTheList(QStringLiteral("recordedPdfPanel"));
    settle();
    captureWindow(QStringLiteral("recorded-video-player-pdf-panel"));
    tk::read<PdfOnPlayerBloc>(screen).add(ClosePdfEvent{});
}

} // namespace
