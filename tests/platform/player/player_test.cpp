/*
 * Runs real players on libmpv against local files and loopback servers, and checks which media
 * they accept, what they send and how they move between states. load() gives back nothing on
 * success and a reason on refusal, so ASSERT_FALSE on it means the media was taken. What follows
 * is asynchronous: tests wait for a state, a signal or a recorded request before they check
 * results. The fixture supplies the clip and the download folder, which is also where local media
 * must lie.
 */
#include "platform/player/media_resource.h"
#include "platform/player/player.h"
#include "platform/player/player_view.h"
#include "tests/platform/player/loopback_tls_server.h"
#include "tests/platform/player/player_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <optional>
#include <stdexcept>

#include <mpv/client.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using player::MediaResource;
using player::Player;
using ts::PlayerTest;
using ts::refererLines;
using ts::serveFolder;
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

// Every option the player sets for safety or for the app's playback, read
// back from libmpv: an option libmpv did not take reads back as its default.
TEST_F(PlayerTest, StartsWithSafeDefaults)
{
    Player player;
    const std::pair<const char*, const char*> expected[] = {
        // Nothing of the user's mpv set-up, no scripts or downloader helpers.
        {"config", "no"},
        {"load-scripts", "no"},
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"terminal", "no"},
        // A playlist leads only where it came from: none from the network
        // reaches a local file.
        {"load-unsafe-playlists", "no"},
        {"tls-verify", "yes"},
        {"hwdec", "no"},
        {"keep-open", "yes"},
        {"idle", "yes"},
        {"vo", "null"},
        {"ao", "null"},
        {"hr-seek", "yes"},
        {"pause", "no"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(player.optionValue(QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
}

TEST_F(PlayerTest, LimitsProtocolsAndSendsItsOwnHeaders)
{
    // The options are read straight after load(), so nothing has to listen on the address. The
    // same player then loads a local file, which shows that the second whitelist replaces the
    // first and does not add to it.
    Player player;
    MediaResource remote =
        resourceFor(QUrl(QStringLiteral("http://127.0.0.1:9/stream.m3u8")), QStringLiteral("https://school.example/"));
    remote.options.headers = {{QStringLiteral("X-Course"), QStringLiteral("7")}};
    ASSERT_FALSE(player.load(remote));
    // Both layers need the list: one option covers the demuxer, which opens a playlist's segments,
    // the other the stream that opens the URL itself.
    for (const QString& option : {QStringLiteral("demuxer-lavf-o"), QStringLiteral("stream-lavf-o")})
        EXPECT_EQ(player.optionValue(option), QStringLiteral("protocol_whitelist=http,https,tls,tcp,crypto"))
            << option.toStdString();
    EXPECT_EQ(player.optionValue(QStringLiteral("referrer")), QStringLiteral("https://school.example/"));
    EXPECT_EQ(player.optionValue(QStringLiteral("http-header-fields")), QStringLiteral("X-Course: 7"));

    ASSERT_FALSE(player.load(resourceFor(QUrl::fromLocalFile(clipPath()))));
    for (const QString& option : {QStringLiteral("demuxer-lavf-o"), QStringLiteral("stream-lavf-o")})
        EXPECT_EQ(player.optionValue(option), QStringLiteral("protocol_whitelist=file,crypto")) << option.toStdString();
}

TEST_F(PlayerTest, PlaysOnlyWebMediaAndDownloadedFiles)
{
    QTemporaryDir outside;
    QFile::copy(clipPath(), outside.filePath(QStringLiteral("other.mp4")));
    // The link's own path lies in the download folder and its target outside, so a check of the
    // path's text alone would accept it.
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
        {QUrl(QStringLiteral("http://127.4.5.6:8080/a.mp4")), true},
        {QUrl(QStringLiteral("http://localhost.example/a.mp4")), false},
        {QUrl(QStringLiteral("http://10.0.0.1/a.mp4")), false},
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
    // The spy is attached before load(), or a signal sent early could be missed.
    QSignalSpy loaded(&player, &Player::fileLoaded);
    ASSERT_FALSE(player.load(resourceFor(QUrl::fromLocalFile(clipPath()))));
    ASSERT_TRUE(ts::waitFor([&] { return !loaded.isEmpty(); }));
    ASSERT_TRUE(ts::waitFor([&] { return player.state() == Player::State::playing; }));
    EXPECT_NEAR(player.duration(), 100.0, 0.5);

    EXPECT_EQ(seekAndWait(player, 50.0), true);
    // The clip plays on after the seek, so the position may already have passed 50; the tolerance
    // leaves room for that.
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
    // The second seek starts without waiting for the first. An empty optional is not equal to
    // false, so the check on `first` also fails when its callback did not run at all.
    EXPECT_EQ(seekAndWait(player, 30.0), true);
    EXPECT_EQ(first, false);
}

// Serves the files of an HLS folder under `prefix`.
// Tells whether a file has been opened or read since the watch began
// (inotify), without touching the file itself.
class FileOpenWatch final {
public:
    // Non-blocking, so that opened() can read an empty queue without waiting. IN_CLOEXEC keeps the
    // descriptor out of programs the test starts. The file has to exist already, as a watch cannot
    // be placed on a missing path.
    explicit FileOpenWatch(const QString& path) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd < 0 || inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS) < 0)
            throw std::runtime_error("the file cannot be watched");
    }
    ~FileOpenWatch() { ::close(m_fd); }
    Q_DISABLE_COPY_MOVE(FileOpenWatch)

    [[nodiscard]] bool opened() const
    {
        alignas(inotify_event) char events[4096];
        // Reading takes the events off the queue: a second call reports what has happened since
        // the first. An empty queue makes read() return -1, which counts as not opened.
        return ::read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
};

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the file cannot be read");
    return file.readAll();
}

TEST_F(PlayerTest, EveryRequestOfAStreamCarriesItsPlayersReferer)
{
    QTemporaryDir hls;
    ts::makeHlsStream(hls.path(), ts::ClipSpec{6, {160, 120}, 5});
    ts::FakeHttpServer server;
    // One folder under two prefixes: the media is the same, and the path of a request tells which
    // player sent it.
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

    // Playlists and segments alike are checked. Comparing the whole list of Referer lines also
    // fails for a request with none or with two.
    for (const ts::RecordedRequest& request : server.requests()) {
        const QByteArray expected =
            request.path.startsWith(QLatin1String("/a/")) ? "https://one.example/" : "https://two.example/";
        EXPECT_EQ(refererLines(request), QList<QByteArray>{expected}) << request.target.toStdString();
    }
}

// A playlist leads only to media on its own side: a remote one's segments
// stay on the network, a downloaded one's on this machine. The middle segment
// of each points to the other side; the player skips it and plays the rest.
TEST_F(PlayerTest, APlaylistsSegmentsStayOnItsSideOfTheNetwork)
{
    // Inside the download folder, because the local playlist below must be accepted by load().
    const QDir hls(QDir(downloadFolder()).filePath(QStringLiteral("mixed")));
    ASSERT_TRUE(hls.mkpath(QStringLiteral(".")));
    ts::makeHlsStream(hls.path(), ts::ClipSpec{6, {160, 120}, 5});
    const QByteArray playlist = fileContents(hls.filePath(QStringLiteral("index.m3u8")));
    // With the line breaks the pattern matches a whole line. Were it missing, replace() would
    // leave the playlist as it was, hence the check.
    const QByteArray middle = "\nsegment001.ts\n";
    ASSERT_TRUE(playlist.contains(middle));
    ts::FakeHttpServer server;
    serveFolder(server, QStringLiteral("/hls/"), hls.path());
    // Each call has a player of its own, gone by the time the results are read. An ASSERT in the
    // lambda leaves the lambda alone, so the caller's checks run even after a failure.
    const auto playToTheEnd = [](const QUrl& url) {
        Player player;
        ASSERT_FALSE(player.load(resourceFor(url)));
        ASSERT_TRUE(ts::waitFor([&] { return player.state() == Player::State::finished; }, 20s));
    };

    // A remote playlist with a file: segment.
    const QString localSegment = hls.filePath(QStringLiteral("segment001.ts"));
    // The folder has no `remote.m3u8`, so the reply is given here. Its untouched lines are
    // relative: `segment002.ts` becomes `/hls/segment002.ts` and is served from the folder.
    server.on("GET", QStringLiteral("/hls/remote.m3u8"),
              ts::FakeReply{200,
                            {{"Content-Type", "application/vnd.apple.mpegurl"}},
                            QByteArray(playlist).replace(
                                middle, QByteArray("\n" + QUrl::fromLocalFile(localSegment).toEncoded() + "\n"))});
    {
        // The watch begins after the stream was made, as writing the file would count as opening
        // it. The server would trip it too, but the playlist no longer names this segment over
        // http.
        const FileOpenWatch watch(localSegment);
        playToTheEnd(server.url(QStringLiteral("/hls/remote.m3u8")));
        EXPECT_FALSE(watch.opened());
        // The segment after the skipped one was fetched, so the player went on and did not stop at
        // the replaced line.
        EXPECT_EQ(server.requestsTo(u"/hls/segment002.ts").size(), 1);
    }

    // A downloaded playlist with an http: segment.
    server.clearRequests();
    QFile local(hls.filePath(QStringLiteral("local.m3u8")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(QByteArray(playlist).replace(
        middle, QByteArray("\n" + server.url(QStringLiteral("/hls/segment001.ts")).toEncoded() + "\n")));
    local.close();
    // With no request to count, the watch on the last segment shows that playback got past the
    // middle one.
    const FileOpenWatch lastSegment(hls.filePath(QStringLiteral("segment002.ts")));
    playToTheEnd(QUrl::fromLocalFile(local.fileName()));
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(lastSegment.opened());
}

// Over https the server's certificate is checked: a self-signed one is
// refused before any request is sent. Once told to trust that certificate, a
// player gets the stream from the same server, so the refusal is the
// certificate's alone.
TEST_F(PlayerTest, RefusesAStreamWhoseCertificateIsNotTrusted)
{
    QTemporaryDir hls;
    ts::makeHlsStream(hls.path(), ts::ClipSpec{2, {160, 120}, 5});
    ts::LoopbackTlsServer server(fileContents(QDir(hls.path()).filePath(QStringLiteral("segment000.ts"))),
                                 "video/mp2t");
    const MediaResource stream = resourceFor(server.url(QStringLiteral("/clip.ts")));
    {
        Player player;
        QSignalSpy loaded(&player, &Player::fileLoaded);
        ASSERT_FALSE(player.load(stream));
        // Either outcome ends the wait. The half second after it leaves time for a request or a
        // load that comes late.
        ASSERT_TRUE(ts::waitFor([&] { return server.abandonedConnections() > 0 || server.requestCount() > 0; }, 10s));
        EXPECT_FALSE(ts::waitFor([&] { return server.requestCount() > 0 || !loaded.isEmpty(); }, 500ms));
    }

    Player trusting;
    // Set before load(), since it must hold when the connection is opened; libmpv answers with a
    // negative number when it does not take an option.
    ASSERT_GE(mpv_set_option_string(trusting.handle(), "tls-ca-file", qUtf8Printable(server.certificatePath())), 0);
    QSignalSpy loaded(&trusting, &Player::fileLoaded);
    ASSERT_FALSE(trusting.load(stream));
    EXPECT_TRUE(ts::waitFor([&] { return !loaded.isEmpty(); }, 10s));
    // The count runs over the server's whole life, so 1 also says that the first player sent no
    // request.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(PlayerTest, AReferrerAmongTheExtraHeadersIsTheOnlyOne)
{
    QTemporaryDir hls;
    ts::makeHlsStream(hls.path(), ts::ClipSpec{6, {160, 120}, 5});
    ts::FakeHttpServer server;
    serveFolder(server, QStringLiteral("/a/"), hls.path());
    Player player;
    MediaResource resource =
        resourceFor(server.url(QStringLiteral("/a/index.m3u8")), QStringLiteral("https://option.example/"));
    // The lower-case name must be recognised as the same header; refererLines() ignores case, so a
    // line from each source would show up as two.
    resource.options.headers = {{QStringLiteral("referer"), QStringLiteral("https://header.example/")}};
    ASSERT_FALSE(player.load(resource));
    ASSERT_TRUE(ts::waitFor([&] { return server.requestCount() >= 3; }, 20s));
    for (const ts::RecordedRequest& request : server.requests())
        EXPECT_EQ(refererLines(request), QList<QByteArray>{"https://header.example/"}) << request.target.toStdString();
}

// A line break in a header would end it and start another line of the
// request; such options are refused, and the reason names neither the header
// nor its value.
TEST_F(PlayerTest, RefusesHeadersThatWouldSplitARequest)
{
    const QString injected = QStringLiteral("X-Injected: 1");
    const QString nul(QChar(0));
    // The first four cases break the referer, the rest a header's value or name. A name also has
    // to be a token: one with a space and an empty one are refused without a line break in them.
    const struct {
        QString referer;
        QString name;
        QString value;
    } cases[] = {
        {QStringLiteral("https://one.example/\r\n") + injected, {}, {}},
        {QStringLiteral("https://one.example/\n") + injected, {}, {}},
        {QStringLiteral("https://one.example/\r") + injected, {}, {}},
        {QStringLiteral("https://one.example/") + nul + injected, {}, {}},
        {{}, QStringLiteral("X-Course"), QStringLiteral("7\r\n") + injected},
        {{}, QStringLiteral("X-Course"), QStringLiteral("7\n") + injected},
        {{}, QStringLiteral("X-Course"), QStringLiteral("7") + nul + injected},
        {{}, QStringLiteral("X-Course\r\n") + injected, QStringLiteral("7")},
        {{}, QStringLiteral("X-Course") + nul, QStringLiteral("7")},
        {{}, QStringLiteral("X-Course: 7\r\nX-Injected"), QStringLiteral("1")},
        {{}, QStringLiteral("X Course"), QStringLiteral("7")},
        {{}, QString(), QStringLiteral("7")},
    };
    ts::FakeHttpServer server;
    player::PlayerView view;
    for (const auto& [referer, name, value] : cases) {
        MediaResource resource = resourceFor(server.url(QStringLiteral("/index.m3u8")), referer);
        // The referer cases have an empty value and send no extra headers, so the referer alone
        // can be the cause. In the others a valid Accept comes first: the check has to go past it,
        // and its name must stay out of the reason too.
        if (!value.isEmpty())
            resource.options.headers = {{QStringLiteral("Accept"), QStringLiteral("*/*")}, {name, value}};
        // Percent-encoding makes control characters visible in a failure message: a carriage
        // return and line feed are printed as %0D%0A.
        const std::string label = QString(referer + QLatin1Char('|') + name + QLatin1Char('|') + value)
                                      .toUtf8()
                                      .toPercentEncoding("|/:")
                                      .toStdString();
        Player player;
        const std::optional<QString> refusal = player.load(resource);
        ASSERT_TRUE(refusal) << label;
        for (const QString& part : {QStringLiteral("one.example"), QStringLiteral("Injected"), QStringLiteral("Course"),
                                    QStringLiteral("Accept")})
            EXPECT_FALSE(refusal->contains(part, Qt::CaseInsensitive)) << refusal->toStdString();
        EXPECT_EQ(view.setResource(resource), refusal) << label;
    }
    // Covers all the cases at once: neither the players nor the view may have sent anything.
    EXPECT_FALSE(ts::waitFor([&server] { return server.requestCount() >= 1; }, 500ms));
}

} // namespace
