#include "platform/player/media_resource.h"
#include "platform/player/player.h"
#include "tests/platform/player/player_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QFile>
#include <QSignalSpy>

#include <optional>

namespace {

using player::MediaResource;
using player::Player;
using ts::PlayerTest;
using namespace std::chrono_literals;

MediaResource resourceFor(QUrl url, QString referer = {})
{
    return MediaResource{std::move(url), {std::move(referer), {}}, QStringLiteral("Clip")};
}

// Waits for the completion of a seek; nullopt when none came.
std::optional<bool> seekAndWait(Player& player, double seconds)
{
    std::optional<bool> finished;
    player.seek(seconds, [&finished](bool done) { finished = done; });
    if (!ts::waitFor([&] { return finished.has_value(); }))
        return std::nullopt;
    return finished;
}

TEST_F(PlayerTest, StartsWithSafeDefaults)
{
    Player player;
    const std::pair<const char*, const char*> expected[] = {
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"tls-verify", "yes"},

        {"input-default-bindings", "no"},
        {"load-stats-overlay", "no"},
        {"hr-seek", "yes"},
        {"vo", "null"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(player.optionValue(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
}

TEST_F(PlayerTest, LimitsProtocolsAndSendsItsOwnHeaders)
{
    Player player;
    MediaResource remote =
        resourceFor(QUrl(QStringLiteral("http://127.0.0.1:9/stream.m3u8")), QStringLiteral("https://school.example/"));
    remote.options.headers = {{QStringLiteral("X-Course"), QStringLiteral("7")}};
    ASSERT_FALSE(player.load(remote));
    EXPECT_EQ(player.optionValue(QStringLiteral("demuxer-lavf-o")),
              QStringLiteral("protocol_whitelist=http,https,tls,tcp,crypto"));
    EXPECT_EQ(player.optionValue(QStringLiteral("referrer")), QStringLiteral("https://school.example/"));
    EXPECT_EQ(player.optionValue(QStringLiteral("http-header-fields")), QStringLiteral("X-Course: 7"));

    ASSERT_FALSE(player.load(resourceFor(QUrl::fromLocalFile(clipPath()))));
    EXPECT_EQ(player.optionValue(QStringLiteral("demuxer-lavf-o")), QStringLiteral("protocol_whitelist=file,crypto"));
}

TEST_F(PlayerTest, PlaysOnlyWebMediaAndDownloadedFiles)
{
    QTemporaryDir outside;
    QFile::copy(clipPath(), outside.filePath(QStringLiteral("other.mp4")));
    QFile::link(outside.filePath(QStringLiteral("other.mp4")),
                QDir(downloadFolder()).filePath(QStringLiteral("link.mp4")));
    const struct {
        QUrl url;
        bool accepted;
    } cases[] = {
        {QUrl(QStringLiteral("https://cdn.example/a.m3u8")), true},
        {QUrl(QStringLiteral("HTTP://cdn.example/a.mp4")), false},
        {QUrl(QStringLiteral("http://cdn.example/a.m3u8")), false},
        {QUrl(QStringLiteral("http://127.0.0.1:8080/a.m3u8")), true},
        {QUrl(QStringLiteral("http://[::1]:8080/a.m3u8")), true},
        {QUrl(QStringLiteral("http://localhost/a.mp4")), true},
        {QUrl::fromLocalFile(clipPath()), true},
        {QUrl(QStringLiteral("ftp://cdn.example/a.mp4")), false},
        {QUrl(QStringLiteral("lavf://concat:a|b")), false},
        {QUrl(QStringLiteral("https:///no-host")), false},
        {QUrl(QStringLiteral("relative/clip.mp4")), false},
        {QUrl::fromLocalFile(outside.filePath(QStringLiteral("other.mp4"))), false},
        {QUrl::fromLocalFile(QDir(downloadFolder()).filePath(QStringLiteral("link.mp4"))), false},
        {QUrl::fromLocalFile(QDir(downloadFolder()).filePath(QStringLiteral("../x/clip.mp4"))), false},
        {QUrl::fromLocalFile(QDir(downloadFolder()).filePath(QStringLiteral("missing.mp4"))), false},
    };
    for (const auto& [url, accepted] : cases)
        EXPECT_EQ(!player::mediaUrlRefusal(url, downloadFolder()), accepted) << url.toString().toStdString();
}

TEST_F(PlayerTest, PlaysPausesAndSeeksAClip)
{
    Player player;
    EXPECT_EQ(player.state(), Player::State::idle);
    QSignalSpy loaded(&player, &Player::fileLoaded);
    ASSERT_FALSE(player.load(resourceFor(QUrl::fromLocalFile(clipPath()))));
    ASSERT_TRUE(ts::waitFor([&] { return !loaded.isEmpty(); }));
    ASSERT_TRUE(ts::waitFor([&] { return player.state() == Player::State::playing; }));
    EXPECT_NEAR(player.duration(), 100.0, 0.5);

    EXPECT_EQ(seekAndWait(player, 50.0), true);
    EXPECT_NEAR(player.currentTime(), 50.0, 0.5);

    player.pause();
    ASSERT_TRUE(ts::waitFor([&] { return player.state() == Player::State::paused; }));
    player.play();
    ASSERT_TRUE(ts::waitFor([&] { return player.state() == Player::State::playing; }));

    EXPECT_EQ(seekAndWait(player, 100.0), true);
    EXPECT_TRUE(ts::waitFor([&] { return player.state() == Player::State::finished; }));
}

TEST_F(PlayerTest, CutsShortASeekThatANewerOneReplaces)
{
    Player player;
    QSignalSpy loaded(&player, &Player::fileLoaded);
    ASSERT_FALSE(player.load(resourceFor(QUrl::fromLocalFile(clipPath()))));
    ASSERT_TRUE(ts::waitFor([&] { return !loaded.isEmpty(); }));
    std::optional<bool> first;
    player.seek(20.0, [&first](bool done) { first = done; });
    EXPECT_EQ(seekAndWait(player, 30.0), true);
    EXPECT_EQ(first, false);
}

// Serves the files of an HLS folder under `prefix`.
void serveFolder(ts::FakeHttpServer& server, const QString& prefix, const QString& folder)
{
    server.onPrefix("GET", prefix, [prefix, folder](const ts::RecordedRequest& request) {
        QFile file(QDir(folder).filePath(request.path.mid(prefix.size())));
        if (!file.open(QIODevice::ReadOnly))
            return ts::FakeReply::empty(404);
        return ts::FakeReply{200, {{"Content-Type", "application/octet-stream"}}, file.readAll()};
    });
}

TEST_F(PlayerTest, EveryRequestOfAStreamCarriesItsPlayersReferer)
{
    QTemporaryDir hls;
    ts::makeHlsStream(hls.path(), ts::ClipSpec{6, {160, 120}, 5});
    ts::FakeHttpServer server;
    serveFolder(server, QStringLiteral("/a/"), hls.path());
    serveFolder(server, QStringLiteral("/b/"), hls.path());

    // Two players at once: each stream keeps its own referer.
    Player first;
    Player second;
    ASSERT_FALSE(
        first.load(resourceFor(server.url(QStringLiteral("/a/index.m3u8")), QStringLiteral("https://one.example/"))));
    ASSERT_FALSE(
        second.load(resourceFor(server.url(QStringLiteral("/b/index.m3u8")), QStringLiteral("https://two.example/"))));
    const auto segmentsOf = [&server](const QString& prefix) {
        qsizetype count = 0;
        for (const ts::RecordedRequest& request : server.requests())
            count += request.path.startsWith(prefix) && request.path.endsWith(QLatin1String(".ts"));
        return count;
    };
    ASSERT_TRUE(ts::waitFor(
        [&] { return segmentsOf(QStringLiteral("/a/")) >= 3 && segmentsOf(QStringLiteral("/b/")) >= 3; }, 20s));

    for (const ts::RecordedRequest& request : server.requests()) {
        const QByteArray expected =
            request.path.startsWith(QLatin1String("/a/")) ? "https://one.example/" : "https://two.example/";
        qsizetype referers = 0;
        for (const auto& [name, value] : request.headers)
            referers += name.compare("Referer", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(referers, 1) << request.target.toStdString();
        EXPECT_EQ(request.header("Referer"), expected) << request.target.toStdString();
    }
}

} // namespace
