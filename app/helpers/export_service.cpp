/*
 * Saves content at a path that the caller's callback picks, taking it from a cached file, from
 * bytes in memory or from a web address, in that order. Each of the three routes opens a
 * QSaveFile, writes pieces into it and commits last, so an exception on the way drops the
 * uncommitted data. Failures leave as std::runtime_error through failExport, while a dismissed
 * choice has its own exception type. Only the web route suspends; the other two finish before the
 * coroutine first yields.
 */
#include "app/helpers/export_service.h"

#include "app/config/default_config.h"
#include "app/helpers/download_helper.h"
#include "app/helpers/ui_helper_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace ExportService {
namespace {

// What Qt may hold of a reply's body before it is written: the bound on the
// memory an export of a URL takes.
constexpr qint64 kExportReadBuffer = 1024 * 1024;
// Bounds the memory a copy takes: a 2.5 MiB file goes through in pieces of 1, 1 and 0.5 MiB.
constexpr qint64 kExportCopyPiece = 1024 * 1024;

[[noreturn]] void failExport(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Made at the first download and shared by later ones. The application owns it as its parent, so
// the first call has to come after the QCoreApplication exists.
QNetworkAccessManager& exportNetwork()
{
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

QString fileExtension(DownloadContentType type, const QString& url)
{
    switch (type) {
    case DownloadContentType::video:
        return QStringLiteral(".mp4");
    case DownloadContentType::pdf:
        return QStringLiteral(".pdf");
    case DownloadContentType::others:
        break;
    }
    // This runs while the name is still being suggested, so a blank address for this type fails
    // before the user is asked for a place.
    if (url.trimmed().isEmpty())
        failExport(QStringLiteral("ExportService: URL required for DownloadContentType.others"));
    return u'.' + DownloadHelper::getExtensionFromUrl(url);
}

// The target's folder with all its missing parents, and the file opened to
// replace it once committed.
void openTarget(QSaveFile& file)
{
    // The result is not looked at: a folder that could not be made shows up as the failing open
    // below.
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    if (!file.open(QIODevice::WriteOnly))
        failExport(QStringLiteral("ExportService: cannot write ") + file.fileName() + u": " + file.errorString());
}

void writePiece(QSaveFile& file, const QByteArray& piece)
{
    // A short write counts as a failure as much as -1 does; an empty piece writes 0 of 0 bytes and
    // passes.
    if (file.write(piece) != piece.size())
        failExport(QStringLiteral("ExportService: cannot write ") + file.fileName() + u": " + file.errorString());
}

void commitTarget(QSaveFile& file)
{
    if (!file.commit())
        failExport(QStringLiteral("ExportService: cannot write ") + file.fileName() + u": " + file.errorString());
}

void copyFile(const QString& source, const QString& path)
{
    QFile input(source);
    // The source is opened ahead of the target, so an unreadable one fails before any folder is
    // made.
    if (!input.open(QIODevice::ReadOnly))
        failExport(QStringLiteral("ExportService: cannot read ") + source + u": " + input.errorString());
    QSaveFile file(path);
    openTarget(file);
    while (!input.atEnd()) {
        const QByteArray piece = input.read(kExportCopyPiece);
        // An empty piece alone is no failure, since it may just be the end of the input; the error
        // state tells the two apart.
        if (piece.isEmpty() && input.error() != QFileDevice::NoError)
            failExport(QStringLiteral("ExportService: cannot read ") + source + u": " + input.errorString());
        writePiece(file, piece);
    }
    commitTarget(file);
}

void writeBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    openTarget(file);
    writePiece(file, bytes);
    commitTarget(file);
}

// Streams the body of a GET of `url` into `path`, never more than the read
// buffer in memory; any status but 200 writes nothing.
QCoro::Task<> downloadTo(QString url, QString path)
{
    const QUrl address(url);
    // QUrl lower-cases the scheme, so "HTTPS" passes this comparison too.
    if (!address.isValid() || (address.scheme() != u"https" && address.scheme() != u"http"))
        failExport(QStringLiteral("ExportService: the file's address is not a web address"));
    QNetworkRequest request(address);
    for (const auto& [name, value] : DefaultConfig::getRefererHeader())
        request.setRawHeader(name, value);
    QSaveFile file(path);
    // Opened before the request is sent, so a place that cannot be written fails without fetching
    // anything.
    openTarget(file);
    std::unique_ptr<QNetworkReply> reply(exportNetwork().get(request));
    // Once this much is waiting unread, Qt stops taking data from the connection until the handler
    // below reads it.
    reply->setReadBufferSize(kExportReadBuffer);
    QString writeError;
    bool stopped = false;
    // Gives 0 while no status is known, as when the connection failed, which also counts as not
    // 200.
    const auto status = [&reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    // The body of another status is read and dropped: Qt has already
    // recorded its error, which an abort would record a second time.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        // Read before the checks on purpose: a body left unread would fill the limited buffer and
        // the reply would never finish.
        const QByteArray piece = reply->readAll();
        if (stopped || status() != 200)
            return;
        if (file.write(piece) != piece.size()) {
            // The handler passes its failure on through these locals, which live in the
            // coroutine's frame, rather than throwing through Qt's signal delivery.
            writeError = file.errorString();
            stopped = true;
            reply->abort();
        }
    });
    co_await qCoro(reply.get()).waitForFinished();
    // Checked first, because the abort after a failed write leaves an error on the reply too, and
    // that would hide the real cause.
    if (!writeError.isEmpty())
        failExport(QStringLiteral("ExportService: cannot write ") + path + u": " + writeError);
    if (status() != 200)
        failExport(QStringLiteral("ExportService: failed to download file. Status: ") + QString::number(status()));
    // Catches a transfer that began with status 200 but broke off before its end.
    if (reply->error() != QNetworkReply::NoError)
        failExport(QStringLiteral("ExportService: failed to download file: ") + reply->errorString());
    // Takes whatever arrived after the last readyRead was handled; often nothing is left.
    writePiece(file, reply->readAll());
    commitTarget(file);
}

} // namespace

QString fileTypeGroup(const QString& suggestedName)
{
    // Only the part after the last dot counts: "notes.tar.gz" gives "GZ (*.gz)".
    const QString type = QFileInfo(suggestedName).suffix();
    return type.isEmpty() ? QString() : type.toUpper() + QStringLiteral(" (*.") + type + u')';
}

QCoro::Task<QString> exportToDevice(QString cachedFilePath, std::optional<QByteArray> fileAsBytes, QString fileName,
                                    DownloadContentType type, QString url, SaveLocation choose)
{
    const QString suggested = UIHelper::replaceSpecialCharacters(fileName) + fileExtension(type, url);
    const QString path = choose(suggested);
    if (path.isEmpty())
        throw UserCancelledExportException();
    // A cached path that names no existing file falls through to the next source, but a file that
    // exists and cannot be read ends the export.
    if (!cachedFilePath.isEmpty() && QFileInfo(cachedFilePath).isFile()) {
        copyFile(cachedFilePath, path);
    } else if (fileAsBytes && !fileAsBytes->isEmpty()) {
        writeBytes(*fileAsBytes, path);
    } else if (url.trimmed().isEmpty()) {
        failExport(QStringLiteral("ExportService: no byte source provided (cachedFilePath, fileAsBytes, or url)"));
    } else {
        co_await downloadTo(url, path);
    }
    co_return path;
}

} // namespace ExportService
