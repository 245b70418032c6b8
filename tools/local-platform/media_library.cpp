#include "tools/local-platform/media_library.h"

#include "tools/local-platform/cache_files.h"
#include "tools/local-platform/replies.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <functional>
#include <map>
#include <utility>

namespace platform_demo {
namespace {

QByteArray mediaTypeOf(const QString& path)
{
    if (path.endsWith(u".mp4"))
        return "video/mp4";
    if (path.endsWith(u".pdf"))
        return "application/pdf";
    if (path.endsWith(u".m4a"))
        return "audio/mp4";
    if (path.endsWith(u".png"))
        return "image/png";
    if (path.endsWith(u".m3u8"))
        return "application/vnd.apple.mpegurl";
    return "video/mp2t";
}

// One Content-Type only: FakeReply::text would add its own before it.
ts::FakeReply typedBody(int status, QByteArray content, const QByteArray& type)
{
    ts::FakeReply reply = ts::FakeReply::empty(status).withHeader("Content-Type", type);
    reply.body = std::move(content);
    return reply.withHeader("Accept-Ranges", "bytes");
}

// Runs ffmpeg, whose last argument is the file it writes. A file it could not
// finish is removed, so the media folder never lists it as made.
void runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    if (ffmpeg.waitForFinished(60'000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0)
        return;
    ffmpeg.kill();
    (void)ffmpeg.waitForFinished(5000);
    (void)QFile::remove(arguments.last());
    std::fprintf(stderr, "lindmar-platform: ffmpeg could not make the demo media; it stays missing\n");
}

// An A4 PDF at `path` titled `title`, drawn by `draw` with a painter whose
// font is `pointSize` points.
void writePdf(const QString& path, const QString& title, int pointSize,
              const std::function<void(QPdfWriter& writer, QPainter& painter)>& draw)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(title);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(pointSize);
    painter.setFont(font);
    draw(writer, painter);
}

void makePdf(const QDir& folder)
{
    writePdf(folder.filePath(QStringLiteral("demo.pdf")), QStringLiteral("Lindmar demo notes"), 20,
             [](QPdfWriter& writer, QPainter& painter) {
                 painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter,
                                  QStringLiteral("Quadratic Equations — Chapter Notes"));
                 QFont font = painter.font();
                 font.setPointSize(12);
                 painter.setFont(font);
                 painter.drawText(QRect(0, writer.height() / 4, writer.width(), writer.height() / 2),
                                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                                  QStringLiteral("ax² + bx + c = 0\n\nx = (−b ± √(b² − 4ac)) / 2a\n\nLindmar Classes"));
             });
}

// A long PDF, for the viewer's pages rendered as they come into view: 500
// numbered pages.
void makeLongPdf(const QDir& folder)
{
    writePdf(folder.filePath(QStringLiteral("notes-500.pdf")), QStringLiteral("Lindmar question bank"), 28,
             [](QPdfWriter& writer, QPainter& painter) {
                 for (int page = 1; page <= 500; ++page) {
                     if (page > 1)
                         writer.newPage();
                     painter.drawText(QRect(0, 0, writer.width(), writer.height() / 3), Qt::AlignCenter,
                                      QStringLiteral("Question bank — page %1 of 500").arg(page));
                     painter.drawRect(
                         QRect(writer.width() / 10, writer.height() / 3, writer.width() * 8 / 10, writer.height() / 2));
                 }
             });
}

// The demo notes cut off in the middle, as a dropped download leaves them.
void makeDamagedPdf(const QDir& folder)
{
    QFile whole(folder.filePath(QStringLiteral("demo.pdf")));
    QFile cut(folder.filePath(QStringLiteral("damaged.pdf")));
    if (whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly))
        cut.write(whole.read(whole.size() / 2));
}

// A paper of a few pages, each with its heading and numbered lines, as the
// OMR test's question paper and its solutions are.
void makeOmrPaper(const QDir& folder, const QString& name, const QString& title, const QString& line)
{
    QPdfWriter writer(folder.filePath(name));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(title);
    QPainter painter(&writer);
    constexpr int kQuestionsPerPage = 15;
    constexpr int kPages = 6;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            writer.newPage();
        QFont font = painter.font();
        font.setPointSize(18);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 10), Qt::AlignCenter, title);
        font.setPointSize(11);
        painter.setFont(font);
        const int top = writer.height() / 10;
        const int step = (writer.height() - top) / kQuestionsPerPage;
        for (int index = 0; index < kQuestionsPerPage; ++index) {
            const int number = page * kQuestionsPerPage + index + 1;
            painter.drawText(QRect(writer.width() / 12, top + index * step, writer.width() * 5 / 6, step),
                             Qt::AlignLeft | Qt::AlignVCenter, line.arg(number));
        }
    }
}

void makeVideo(const QDir& folder)
{
    const QString mp4 = folder.filePath(QStringLiteral("demo.mp4"));
    const QString playlist = folder.filePath(QStringLiteral("hls/index.m3u8"));
    const QString smallPlaylist = folder.filePath(QStringLiteral("hls/180p/index.m3u8"));
    const QStringList source = {
        QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
        QStringLiteral("error"),        QStringLiteral("-y"),
        QStringLiteral("-f"),           QStringLiteral("lavfi"),
        QStringLiteral("-i"),           QStringLiteral("testsrc2=size=640x360:rate=25:duration=6"),
        QStringLiteral("-f"),           QStringLiteral("lavfi"),
        QStringLiteral("-i"),           QStringLiteral("sine=frequency=440:duration=6"),
        QStringLiteral("-c:v"),         QStringLiteral("libx264"),
        QStringLiteral("-preset"),      QStringLiteral("veryfast"),
        QStringLiteral("-pix_fmt"),     QStringLiteral("yuv420p"),
        QStringLiteral("-c:a"),         QStringLiteral("aac")};
    (void)folder.mkpath(QStringLiteral("hls/180p"));
    const QStringList hls = {QStringLiteral("-f"),
                             QStringLiteral("hls"),
                             QStringLiteral("-hls_time"),
                             QStringLiteral("2"),
                             QStringLiteral("-hls_list_size"),
                             QStringLiteral("0")};
    runFfmpeg(source + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart"), mp4});
    runFfmpeg(source + hls + QStringList{playlist});
    // The same stream in a second, smaller quality, and a master playlist
    // offering both, as an adaptive stream does.
    runFfmpeg(source + QStringList{QStringLiteral("-vf"), QStringLiteral("scale=320:180")} + hls +
              QStringList{smallPlaylist});
    QFile master(folder.filePath(QStringLiteral("hls/master.m3u8")));
    if (master.open(QIODevice::WriteOnly))
        master.write("#EXTM3U\n"
                     "#EXT-X-STREAM-INF:BANDWIDTH=900000,RESOLUTION=640x360\nindex.m3u8\n"
                     "#EXT-X-STREAM-INF:BANDWIDTH=300000,RESOLUTION=320x180\n180p/index.m3u8\n");
}

void makeShorts(const QDir& folder)
{
    // Two portrait clips of three seconds, each with a picture of its own so
    // that the hand-over from one to the next shows.
    const std::pair<const char*, const char*> shorts[] = {
        {"short-1.mp4", "testsrc2=size=360x640:rate=25:duration=3"},
        {"short-2.mp4", "smptebars=size=360x640:rate=25:duration=3"},
    };
    for (const auto& [name, picture] : shorts) {
        runFfmpeg({QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                   QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QString::fromLatin1(picture), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                   QStringLiteral("-preset"), QStringLiteral("veryfast"), QStringLiteral("-pix_fmt"),
                   QStringLiteral("yuv420p"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                   folder.filePath(QString::fromLatin1(name))});
    }
}

void makeVoiceNote(const QDir& folder)
{
    // Four seconds of a falling tone, AAC in ".m4a" as the chat's recorder
    // writes its notes.
    const QString path = folder.filePath(QStringLiteral("voice-note.m4a"));
    runFfmpeg({QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
               QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("sine=frequency=330:duration=4"), QStringLiteral("-c:a"), QStringLiteral("aac"), path});
}

void makeBanners(const QDir& folder)
{
    // The dashboard slider's banners: 16:9 pictures with a heading each.
    struct Banner {
        const char* name;
        QColor from;
        QColor to;
        const char* heading;
        const char* line;
    };
    const Banner banners[] = {
        {"banner-1.png", QColor(0xFA, 0x6F, 0x2C), QColor(0xC2, 0x41, 0x0C), "Foundation Batch 2027",
         "Live classes, notes and weekly tests"},
        {"banner-2.png", QColor(0x33, 0x6D, 0x93), QColor(0x56, 0xB9, 0xF9), "Test Pass",
         "Every mock test in one pass"},
        {"banner-3.png", QColor(0x2E, 0x7D, 0x32), QColor(0x81, 0xC7, 0x84), "Books and Notes",
         "Printed study material, delivered"},
    };
    for (const Banner& banner : banners) {
        const QString path = folder.filePath(QString::fromLatin1(banner.name));
        QImage image(1280, 720, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient fill(0, 0, image.width(), image.height());
        fill.setColorAt(0, banner.from);
        fill.setColorAt(1, banner.to);
        painter.fillRect(image.rect(), fill);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(80);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(80, 180, 1120, 200), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(banner.heading));
        font.setPixelSize(48);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QRect(80, 400, 1120, 120), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(banner.line));
        painter.end();
        image.save(path);
    }
}

} // namespace

MediaLibrary::MediaLibrary() : m_dir(platformCacheFolder() + QStringLiteral("/media"))
{
    // The files the platform's answers name; the HLS segments come with
    // their playlists.
    const QStringList required = {
        QStringLiteral("demo.pdf"),        QStringLiteral("notes-500.pdf"),   QStringLiteral("damaged.pdf"),
        QStringLiteral("demo.mp4"),        QStringLiteral("hls/index.m3u8"),  QStringLiteral("hls/180p/index.m3u8"),
        QStringLiteral("hls/master.m3u8"), QStringLiteral("short-1.mp4"),     QStringLiteral("short-2.mp4"),
        QStringLiteral("voice-note.m4a"),  QStringLiteral("banner-1.png"),    QStringLiteral("banner-2.png"),
        QStringLiteral("banner-3.png"),    QStringLiteral("omr-paper-1.pdf"), QStringLiteral("omr-solution-1.pdf")};
    if (!ensureCachedFolder(m_dir.path(), required, [](const QDir& folder) {
            makePdf(folder);
            makeLongPdf(folder);
            makeDamagedPdf(folder);
            makeOmrPaper(folder, QStringLiteral("omr-paper-1.pdf"), QStringLiteral("OMR Practice Paper 1"),
                         QStringLiteral("Q%1. Choose the correct option: (A), (B), (C) or (D)."));
            makeOmrPaper(folder, QStringLiteral("omr-solution-1.pdf"),
                         QStringLiteral("OMR Practice Paper 1 — Solutions"),
                         QStringLiteral("Q%1. The answer and its working."));
            makeVideo(folder);
            makeShorts(folder);
            makeVoiceNote(folder);
            makeBanners(folder);
        }))
        std::fprintf(stderr, "lindmar-platform: the demo media are not all there; what is missing is made again at the "
                             "next start\n");
}

ts::FakeReply MediaLibrary::serve(const ts::RecordedRequest& request)
{
    QString name = request.path.mid(QStringLiteral("/media/").size());
    static const QString kGenerated = QStringLiteral("generated/");
    if (name.startsWith(kGenerated)) {
        if (const std::optional<ts::ServedFile> generated = m_generated.file(name.mid(kGenerated.size())))
            return ts::fileReply(request, *generated);
        return jsonMessage(404, QStringLiteral("No generated file named ") + name);
    }
    // The same media behind a check of the Referer, as a media host that
    // serves only the app's players does.
    static const QString kProtected = QStringLiteral("protected/");
    if (name.startsWith(kProtected)) {
        if (request.header("Referer") != kMediaReferer)
            return jsonMessage(403, QStringLiteral("This media is served to the app's players only"));
        name = name.mid(kProtected.size());
    }
    if (const std::optional<ts::ServedFile> served = file(name))
        return ts::fileReply(request, *served);
    return jsonMessage(404, QStringLiteral("No media named ") + name);
}

std::optional<ts::ServedFile> MediaLibrary::file(const QString& name) const
{
    static const QRegularExpression safe(
        QStringLiteral(R"(^(hls/(180p/)?)?[A-Za-z0-9_-]+\.(mp4|m4a|pdf|m3u8|ts|png)$)"));
    if (!safe.match(name).hasMatch())
        return std::nullopt;
    const QString path = m_dir.filePath(name);
    std::optional<QByteArray> content = readFile(path);
    if (!content)
        return std::nullopt;
    ts::ServedFile served = ts::ServedFile::fromBytes(std::move(*content), mediaTypeOf(name));
    served.lastModified = ts::httpDate(QFileInfo(path).lastModified());
    return served;
}

ts::FakeReply MediaLibrary::serveFont(const ts::RecordedRequest& request)
{
    static const std::map<QString, QString> fonts = {
        {QStringLiteral("lindmar-serif.ttf"), QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")},
    };
    const QString name = request.path.mid(QStringLiteral("/fonts/").size());
    const auto font = fonts.find(name);
    const std::optional<QByteArray> content = font == fonts.end() ? std::nullopt : readFile(font->second);
    if (!content)
        return jsonMessage(404, QStringLiteral("No font named ") + name);
    // Web pages of any origin may use it, as they would a font service's.
    return typedBody(200, *content, "font/ttf").withHeader("Access-Control-Allow-Origin", "*");
}

} // namespace platform_demo
