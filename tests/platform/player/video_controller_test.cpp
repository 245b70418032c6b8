#include "platform/player/mpv_video_controller.h"

#include "platform/player/player.h"
#include "tests/platform/player/player_fixture.h"
#include "tests/support/run_task.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using player::MpvVideoController;
using player::VideoPlayerValue;
using player::VideoSource;
using ts::PlayerTest;
using namespace std::chrono_literals;

// Every value the controller reported, in order.
struct ValueLog {
    explicit ValueLog(player::VideoController& controller)
        : subscription(controller.addListener([this](const VideoPlayerValue& value) { values.append(value); }))
    {}
    QList<VideoPlayerValue> values;
    tk::Subscription subscription;
};

VideoSource localClip(const QString& path)
{
    return {QUrl::fromLocalFile(path), {}};
}

// A clip opens paused with its length known; play and pause show in the value
// and the position moves only while playing.
TEST_F(PlayerTest, TheValueFollowsOpeningPlayingAndPausing)
{
    MpvVideoController video(localClip(clipPath()));
    ValueLog log(video);
    ts::runTask(video.initialize(), 10s);
    EXPECT_TRUE(video.value().isInitialized);
    // The length follows the load (a live stream never has one).
    EXPECT_TRUE(ts::waitFor([&] { return video.value().duration > 0; }));
    EXPECT_NEAR(video.value().duration, 100.0, 0.5);
    EXPECT_FALSE(video.value().isPlaying);
    EXPECT_FALSE(log.values.isEmpty());

    video.play();
    ASSERT_TRUE(ts::waitFor([&] { return video.value().isPlaying && video.value().position > 0.3; }, 10s));
    EXPECT_GE(video.value().buffered, video.value().position);
    video.pause();
    ASSERT_TRUE(ts::waitFor([&] { return !video.value().isPlaying; }));
    const double paused = video.value().position;
    EXPECT_FALSE(ts::waitFor([&] { return video.value().position > paused + 0.2; }, 500ms));
    EXPECT_FALSE(video.value().hasError());
}

// Seeks land on their time and are clamped to the clip; speed and volume
// read back as set, the volume clamped to 0..1.
TEST_F(PlayerTest, SeekSpeedAndVolumeReachThePlayer)
{
    MpvVideoController video(localClip(clipPath()));
    ts::runTask(video.initialize(), 10s);
    video.seekTo(42.0);
    EXPECT_TRUE(ts::waitFor([&] { return std::abs(video.value().position - 42.0) < 0.5; }, 10s));
    video.seekTo(-5.0);
    EXPECT_TRUE(ts::waitFor([&] { return video.value().position < 0.5; }, 10s));

    const struct {
        double volume;
        double expected;
    } volumes[] = {{0.3, 0.3}, {0.0, 0.0}, {1.7, 1.0}, {-1.0, 0.0}};
    for (const auto& [volume, expected] : volumes) {
        video.setVolume(volume);
        EXPECT_TRUE(ts::waitFor([&] { return std::abs(video.value().volume - expected) < 1e-6; })) << volume;
    }
    for (const double speed : {2.0, 0.25, 1.0}) {
        video.setPlaybackSpeed(speed);
        EXPECT_TRUE(ts::waitFor([&] { return std::abs(video.value().playbackSpeed - speed) < 1e-6; })) << speed;
    }
}

// Played to its end a clip is finished and stopped; play starts it again
// from the beginning.
TEST_F(PlayerTest, APlayedClipEndsAndPlaysAgainFromItsStart)
{
    const QString shortClip =
        ts::makeVideoFile(downloadFolder(), ts::ClipSpec{2, {160, 120}, 5}, QStringLiteral("short.mp4"));
    MpvVideoController video(localClip(shortClip));
    ts::runTask(video.initialize(), 10s);
    video.setPlaybackSpeed(4.0);
    video.play();
    ASSERT_TRUE(ts::waitFor([&] { return video.value().isFinished(); }, 10s));
    EXPECT_FALSE(video.value().isPlaying);
    EXPECT_DOUBLE_EQ(video.value().position, video.value().duration);

    video.play();
    EXPECT_TRUE(ts::waitFor([&] { return video.value().isPlaying && video.value().position < 1.5; }, 10s));
}

// An HLS stream from the network: every request, playlist and segments
// alike, carries the source's Referer and no other.
TEST_F(PlayerTest, EveryRequestOfAVideoCarriesItsReferer)
{
    QTemporaryDir hls;
    ts::makeHlsStream(hls.path(), ts::ClipSpec{6, {160, 120}, 5});
    ts::FakeHttpServer server;
    ts::serveFolder(server, QStringLiteral("/hls/"), hls.path());
    MpvVideoController video({server.url(QStringLiteral("/hls/index.m3u8")),
                              {{QStringLiteral("Referer"), QStringLiteral("https://a.example/")}}});
    ts::runTask(video.initialize(), 20s);
    // A stream's length follows its opening.
    EXPECT_TRUE(ts::waitFor([&] { return std::abs(video.value().duration - 6.0) < 0.5; }, 10s));
    video.play();
    ASSERT_TRUE(ts::waitFor([&] { return server.requestCount() >= 4; }, 20s));
    for (const ts::RecordedRequest& request : server.requests())
        EXPECT_EQ(ts::refererLines(request), QList<QByteArray>{"https://a.example/"}) << request.target.toStdString();
}

// Media that cannot be opened: the wait throws, the value carries the reason,
// and a refused address is never requested.
TEST_F(PlayerTest, AVideoThatCannotOpenReportsWhy)
{
    ts::FakeHttpServer server;
    server.on("GET", "/missing.mp4", [](const ts::RecordedRequest&) { return ts::FakeReply::empty(404); });
    const struct {
        const char* name;
        QUrl url;
        bool requested;
    } cases[] = {
        {"not found", server.url(QStringLiteral("/missing.mp4")), true},
        {"ftp", QUrl(QStringLiteral("ftp://127.0.0.1:%1/clip.mp4").arg(server.url({}).port())), false},
        {"http to another machine", QUrl(QStringLiteral("http://example.invalid/clip.mp4")), false},
        {"file outside the download folder", QUrl::fromLocalFile(QStringLiteral("/etc/hostname")), false},
        {"empty", QUrl(), false},
    };
    for (const auto& [name, url, requested] : cases) {
        const qsizetype before = server.requestCount();
        MpvVideoController video({url, {}});
        EXPECT_THROW(ts::runTask(video.initialize(), 20s), std::runtime_error) << name;
        EXPECT_TRUE(video.value().hasError()) << name;
        EXPECT_FALSE(video.value().isInitialized) << name;
        EXPECT_EQ(server.requestCount() > before, requested) << name;
    }
}

// Audio alone opens at once even where a picture is drawn with OpenGL, which
// waits for its picture to be shown before it opens anything; its view shows
// nothing.
TEST_F(PlayerTest, AnAudioOnlySourceOpensWithoutAPicture)
{
    player::globalPlayerOptions().videoOutput = player::VideoOutput::view;
    MpvVideoController voice({QUrl::fromLocalFile(clipPath()), {}, true});
    ts::runTask(voice.initialize(), 10s);
    EXPECT_TRUE(voice.value().isInitialized);
    EXPECT_TRUE(ts::waitFor([&] { return voice.value().duration > 0; }));
    EXPECT_EQ(voice.player()->optionValue(QStringLiteral("vo")), QStringLiteral("null"));
    QWidget parent;
    EXPECT_TRUE(voice.makeView(&parent)->children().isEmpty());
}

} // namespace
