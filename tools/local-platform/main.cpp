// lindmar-platform: a demo of the platform Lindmar talks to, on this machine
// only. It answers the app's API from the JSON files in its fixtures folder,
// serves a Realtime Database (REST and event stream) and the Firebase token
// endpoints, takes presigned uploads into a temporary folder and serves demo
// media with byte ranges. Faults can be asked for, per request or per path.
// Requests are logged with method and path only: queries and bodies carry
// tokens and passwords.

#include "tests/support/fake_http_server.h"
#include "tests/support/firebase/fake_database_server.h"
#include "toolkit/json/json.h"
#include "tools/local-platform/account_routes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QHostAddress>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;
using ts::RecordedRequest;

constexpr auto kKeepAliveInterval = 30s;
constexpr auto kSlowReply = 8s;

QString randomToken(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

FakeReply jsonMessage(int status, const QString& message)
{
    return FakeReply::json({{"status", status}, {"message", message.toStdString()}}, status);
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A fault the platform puts in place of an answer.
enum class Fault { ServerError, Malformed, Slow, Drop };

std::optional<Fault> faultNamed(QStringView name)
{
    if (name == u"500")
        return Fault::ServerError;
    if (name == u"malformed")
        return Fault::Malformed;
    if (name == u"slow")
        return Fault::Slow;
    if (name == u"drop")
        return Fault::Drop;
    return std::nullopt;
}

FakeReply withFault(Fault fault, FakeReply reply)
{
    switch (fault) {
    case Fault::ServerError:
        return jsonMessage(500, QStringLiteral("Internal server error (injected)"));
    case Fault::Malformed:
        return FakeReply::jsonText(R"({"status":200,"message":"ok","data":{"course":)");
    case Fault::Slow:
        return reply.delayedBy(kSlowReply);
    case Fault::Drop:
        return FakeReply::drop();
    }
    return reply;
}

// Byte range of `size` bytes asked by a Range header; nullopt when the range
// cannot be served (answered 416).
std::optional<std::pair<qint64, qint64>> byteRange(const QByteArray& header, qint64 size)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^bytes=(\d*)-(\d*)$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0))
        return std::nullopt;
    qint64 first = 0;
    qint64 last = size - 1;
    if (match.capturedLength(1) == 0) {
        first = std::max<qint64>(0, size - match.captured(2).toLongLong());
    } else {
        first = match.captured(1).toLongLong();
        if (match.capturedLength(2) > 0)
            last = std::min(last, match.captured(2).toLongLong());
    }
    if (first > last || first >= size)
        return std::nullopt;
    return std::pair(first, last);
}

FakeReply fileReply(const RecordedRequest& request, const QByteArray& content, const QByteArray& type)
{
    const QByteArray range = request.header("Range");
    if (range.isNull())
        return FakeReply::text(content).withHeader("Content-Type", type).withHeader("Accept-Ranges", "bytes");
    const auto span = byteRange(range, content.size());
    if (!span)
        return FakeReply::empty(416).withHeader("Content-Range", "bytes */" + QByteArray::number(content.size()));
    const auto [first, last] = *span;
    return FakeReply::text(content.mid(first, last - first + 1), 206)
        .withHeader("Content-Type", type)
        .withHeader("Accept-Ranges", "bytes")
        .withHeader("Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' +
                                         QByteArray::number(content.size()));
}

// The demo media, made once and kept in the user's cache folder.
class MediaLibrary {
public:
    MediaLibrary()
        : m_dir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                QStringLiteral("/lindmar-platform/media"))
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("hls")));
        makePdf();
        makeVideo();
    }

    // `name` relative to the media folder ("demo.mp4", "hls/index.m3u8");
    // nothing outside it.
    [[nodiscard]] std::optional<QByteArray> file(const QString& name) const
    {
        static const QRegularExpression safe(QStringLiteral(R"(^(hls/)?[A-Za-z0-9_-]+\.(mp4|pdf|m3u8|ts)$)"));
        if (!safe.match(name).hasMatch())
            return std::nullopt;
        return readFile(m_dir.filePath(name));
    }

private:
    void makePdf() const
    {
        const QString path = m_dir.filePath(QStringLiteral("demo.pdf"));
        if (QFile::exists(path))
            return;
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QStringLiteral("Lindmar demo notes"));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(20);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter,
                         QStringLiteral("Quadratic Equations — Chapter Notes"));
        font.setPointSize(12);
        painter.setFont(font);
        painter.drawText(QRect(0, writer.height() / 4, writer.width(), writer.height() / 2),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("ax² + bx + c = 0\n\nx = (−b ± √(b² − 4ac)) / 2a\n\nLindmar Classes"));
    }

    void makeVideo() const
    {
        const QString mp4 = m_dir.filePath(QStringLiteral("demo.mp4"));
        const QString playlist = m_dir.filePath(QStringLiteral("hls/index.m3u8"));
        const QStringList source = {
            QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
            QStringLiteral("error"),        QStringLiteral("-y"),
            QStringLiteral("-f"),           QStringLiteral("lavfi"),
            QStringLiteral("-i"),           QStringLiteral("testsrc2=size=640x360:rate=25:duration=6"),
            QStringLiteral("-f"),           QStringLiteral("lavfi"),
            QStringLiteral("-i"),           QStringLiteral("sine=frequency=440:duration=6"),
            QStringLiteral("-c:v"),         QStringLiteral("libx264"),
            QStringLiteral("-pix_fmt"),     QStringLiteral("yuv420p"),
            QStringLiteral("-c:a"),         QStringLiteral("aac")};
        if (!QFile::exists(mp4))
            runFfmpeg(source + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart"), mp4});
        if (!QFile::exists(playlist))
            runFfmpeg(source + QStringList{QStringLiteral("-f"), QStringLiteral("hls"), QStringLiteral("-hls_time"),
                                           QStringLiteral("2"), QStringLiteral("-hls_list_size"), QStringLiteral("0"),
                                           playlist});
    }

    static void runFfmpeg(const QStringList& arguments)
    {
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
        if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitCode() != 0)
            std::fprintf(stderr, "lindmar-platform: ffmpeg could not make the demo video; media stays missing\n");
    }

    QDir m_dir;
};

class Platform {
public:
    Platform(quint16 port, QString fixtures, QHash<QString, Fault> faults)
        : m_http(port), m_fixtures(std::move(fixtures)), m_faults(std::move(faults))
    {
        m_origin = QStringLiteral("http://127.0.0.1:%1").arg(m_http.port());
        loadAccount();
        loadDatabase();
        m_http.setFallback([this](const RecordedRequest& request) {
            const FakeReply reply = answer(request);
            std::fprintf(stderr, "%s %s -> %d\n", request.method.constData(), qUtf8Printable(request.path),
                         reply.kind == FakeReply::Kind::Drop ? 0 : reply.status);
            return reply;
        });
        // The recorded requests are for tests; a long demo run must not grow.
        QObject::connect(&m_housekeeping, &QTimer::timeout, [this] {
            m_http.clearRequests();
            for (ts::ReplyStream* stream : m_database.openStreams())
                stream->sendEvent("keep-alive", "null");
        });
        m_housekeeping.start(kKeepAliveInterval);
    }

    [[nodiscard]] quint16 port() const { return m_http.port(); }
    [[nodiscard]] const QString& origin() const { return m_origin; }

private:
    void loadAccount()
    {
        const std::optional<QByteArray> text = readFile(m_fixtures + QStringLiteral("/accounts/demo_student.json"));
        if (text)
            m_account = tk::parseJson(*text);
        m_accounts = AccountRoutes(m_account);
    }

    void loadDatabase()
    {
        if (const std::optional<QByteArray> text = readFile(m_fixtures + QStringLiteral("/database.json")))
            m_database.setValue(QString(), tk::parseJson(*text));
    }

    FakeReply answer(const RecordedRequest& request)
    {
        const QString path = request.path;
        if (path == u"/health")
            return FakeReply::json({{"status", "ok"}});
        if (path == u"/control/fault")
            return control(request);
        FakeReply reply = route(request);
        std::optional<Fault> fault;
        if (const std::optional<QString> asked = request.queryValue(u"lindmar_fault"))
            fault = faultNamed(*asked);
        for (auto it = m_faults.cbegin(); !fault && it != m_faults.cend(); ++it)
            if (path.endsWith(QLatin1Char('/') + it.key()))
                fault = it.value();
        return fault ? withFault(*fault, std::move(reply)) : reply;
    }

    // POST /control/fault?path=get/configuration&kind=500 arms a fault for
    // every request to that path; DELETE clears them all.
    FakeReply control(const RecordedRequest& request)
    {
        if (request.method == "DELETE") {
            m_faults.clear();
            return FakeReply::json({{"faults", 0}});
        }
        const std::optional<Fault> fault = faultNamed(request.queryValue(u"kind").value_or(QString()));
        const QString path = request.queryValue(u"path").value_or(QString());
        if (request.method != "POST" || !fault || path.isEmpty())
            return jsonMessage(400, QStringLiteral("POST /control/fault?path=<api path>&kind=500|malformed|slow|drop"));
        m_faults.insert(path, *fault);
        return FakeReply::json({{"faults", m_faults.size()}});
    }

    FakeReply route(const RecordedRequest& request)
    {
        const QString& path = request.path;
        if (path.startsWith(u"/db/")) {
            RecordedRequest relative = request;
            relative.path = path.mid(3);
            return m_database.serve(relative);
        }
        if (path == u"/identitytoolkit/v1/accounts:signInWithCustomToken")
            return signInWithCustomToken(request);
        if (path == u"/securetoken/v1/token")
            return refreshToken(request);
        if (path.startsWith(u"/upload/"))
            return upload(request);
        if (path.startsWith(u"/media/")) {
            const std::optional<QByteArray> content = m_media.file(path.mid(7));
            if (content)
                return fileReply(request, *content, mediaType(path));
        }
        for (const QStringView api : {u"/api/", u"/test-pass/"}) {
            if (!path.startsWith(api))
                continue;
            const QString endpoint = path.mid(api.size());
            if (std::optional<FakeReply> reply = m_accounts.answer(endpoint, request))
                return *reply;
            if (endpoint == u"auth/getFirebaseLoginToken")
                return firebaseLoginToken();
            if (std::optional<FakeReply> reply = fixture(QStringLiteral("/api/") + endpoint))
                return *reply;
        }
        if (path.startsWith(u"/documents/"))
            if (std::optional<FakeReply> reply = fixture(path))
                return *reply;
        return jsonMessage(404, QStringLiteral("No fixture for ") + QString::fromLatin1(request.method) +
                                    QLatin1Char(' ') + path);
    }

    static QByteArray mediaType(const QString& path)
    {
        if (path.endsWith(u".mp4"))
            return "video/mp4";
        if (path.endsWith(u".pdf"))
            return "application/pdf";
        if (path.endsWith(u".m3u8"))
            return "application/vnd.apple.mpegurl";
        return "video/mp2t";
    }

    // fixtures/<path>.json with {{ORIGIN}} made this server's origin.
    std::optional<FakeReply> fixture(const QString& path) const
    {
        if (path.contains(u".."))
            return std::nullopt;
        std::optional<QByteArray> text = readFile(m_fixtures + path + QStringLiteral(".json"));
        if (!text)
            return std::nullopt;
        text->replace("{{ORIGIN}}", m_origin.toUtf8());
        return FakeReply::jsonText(*text);
    }

    FakeReply firebaseLoginToken()
    {
        const QString token = randomToken(32);
        m_customTokens.insert(
            token,
            QString::fromStdString(m_account.value("user", tk::Json::object()).value("userid", std::string("demo"))));
        return FakeReply::json({{"status", 200}, {"message", "ok"}, {"result", token.toStdString()}});
    }

    FakeReply signInWithCustomToken(const RecordedRequest& request)
    {
        tk::Json body;
        try {
            body = request.json();
        } catch (const std::exception&) {
            return jsonMessage(400, QStringLiteral("INVALID_CUSTOM_TOKEN"));
        }
        const QString custom = QString::fromStdString(body.value("token", std::string()));
        if (!m_customTokens.contains(custom))
            return FakeReply::json({{"error", {{"code", 400}, {"message", "INVALID_CUSTOM_TOKEN"}}}}, 400);
        const QString uid = m_customTokens.value(custom);
        const QString refresh = randomToken(32);
        m_refreshTokens.insert(refresh, uid);
        return FakeReply::json({{"kind", "identitytoolkit#VerifyCustomTokenResponse"},
                                {"idToken", randomToken(48).toStdString()},
                                {"refreshToken", refresh.toStdString()},
                                {"expiresIn", "3600"},
                                {"isNewUser", false}});
    }

    FakeReply refreshToken(const RecordedRequest& request)
    {
        const QString old = request.formValue(u"refresh_token").value_or(QString());
        if (!m_refreshTokens.contains(old))
            return FakeReply::json({{"error", {{"code", 400}, {"message", "TOKEN_EXPIRED"}}}}, 400);
        const QString uid = m_refreshTokens.take(old);
        const QString refresh = randomToken(32);
        m_refreshTokens.insert(refresh, uid);
        return FakeReply::json({{"expires_in", "3600"},
                                {"token_type", "Bearer"},
                                {"refresh_token", refresh.toStdString()},
                                {"id_token", randomToken(48).toStdString()},
                                {"user_id", uid.toStdString()}});
    }

    FakeReply upload(const RecordedRequest& request) const
    {
        static const QRegularExpression safe(QStringLiteral(R"(^[A-Za-z0-9._-]{1,128}$)"));
        const QString name = request.path.mid(8);
        if (request.method != "PUT")
            return jsonMessage(405, QStringLiteral("Uploads are PUT"));
        if (!safe.match(name).hasMatch() || name.startsWith(QLatin1Char('.')))
            return jsonMessage(400, QStringLiteral("Bad upload name"));
        QFile file(m_uploads.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(request.body) != request.body.size())
            return jsonMessage(500, QStringLiteral("Upload not stored"));
        return FakeReply::empty(200);
    }

    ts::FakeHttpServer m_http;
    ts::FakeDatabaseServer m_database;
    MediaLibrary m_media;
    QTemporaryDir m_uploads;
    QString m_fixtures;
    QString m_origin;
    QHash<QString, Fault> m_faults;
    tk::Json m_account;
    AccountRoutes m_accounts{tk::Json::object()};
    QHash<QString, QString> m_customTokens;
    QHash<QString, QString> m_refreshTokens;
    QTimer m_housekeeping;
};

[[noreturn]] void usage(const char* problem)
{
    std::fprintf(stderr,
                 "lindmar-platform: %s\n"
                 "usage: lindmar-platform [--port N] [--bind 127.0.0.1] [--fixtures DIR] [--fault PATH=KIND]...\n"
                 "  KIND: 500, malformed, slow, drop\n",
                 problem);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    // QPdfWriter needs a GUI application; this program shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    quint16 port = 0;
    QString fixtures = QStringLiteral(LINDMAR_PLATFORM_FIXTURES);
    QHash<QString, Fault> faults;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (i + 1 >= arguments.size())
            usage("an option needs a value");
        const QString value = arguments[++i];
        if (option == u"--port") {
            bool ok = false;
            port = value.toUShort(&ok);
            if (!ok)
                usage("--port takes a number from 0 to 65535");
        } else if (option == u"--bind") {
            if (!QHostAddress(value).isLoopback() && value != u"localhost")
                usage("only a loopback address can be bound (127.0.0.1, ::1, localhost)");
        } else if (option == u"--fixtures") {
            fixtures = value;
        } else if (option == u"--fault") {
            const qsizetype equals = value.lastIndexOf(QLatin1Char('='));
            const std::optional<Fault> fault =
                equals > 0 ? faultNamed(QStringView(value).mid(equals + 1)) : std::nullopt;
            if (!fault)
                usage("--fault takes PATH=500|malformed|slow|drop");
            faults.insert(value.left(equals), *fault);
        } else {
            usage("unknown option");
        }
    }
    try {
        Platform platform(port, fixtures, std::move(faults));
        std::printf("lindmar-platform listening on %s/ (API %s/api/, database %s/db/)\n",
                    qUtf8Printable(platform.origin()), qUtf8Printable(platform.origin()),
                    qUtf8Printable(platform.origin()));
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lindmar-platform: %s\n", error.what());
        return 1;
    }
}
