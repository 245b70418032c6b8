#include "app/helpers/download_helper.h"

#include "app/helpers/logging_helper.h"
#include "platform/downloader/safe_file_name.h"
#include "platform/os/download_directory.h"
#include "toolkit/async/detach.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace DownloadHelper {
namespace {

QNetworkAccessManager& exportNetwork()
{
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

// Writes `bytes` whole to `path` or not at all.
void writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("The file could not be written: " + file.errorString().toStdString());
}

QCoro::Task<QByteArray> downloadBytes(const QUrl& url)
{
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http"))
        throw std::runtime_error("The file's address is not a web address");
    std::unique_ptr<QNetworkReply> reply(exportNetwork().get(QNetworkRequest(url)));
    co_await qCoro(reply.get()).waitForFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        throw std::runtime_error("The file could not be downloaded: " + reply->errorString().toStdString());
    co_return reply->readAll();
}

} // namespace

QString safeFileBaseName(const QString& name)
{
    return os::safeFileName(name);
}

QString askSavePath(const QWidget* context, const QString& suggested)
{
    return QFileDialog::getSaveFileName(const_cast<QWidget*>(context), QString(), suggested);
}

QCoro::Task<QString> exportToDevice(const QWidget* context, QString fileName, DownloadContentType type, QString url,
                                    ExportSources sources, SavePathChooser choosePath)
{
    const QString extension = type == DownloadContentType::pdf ? QStringLiteral(".pdf") : QString();
    const QString suggested = QDir(os::downloadDirectory()).filePath(safeFileBaseName(fileName) + extension);
    const QString path = choosePath(context, suggested);
    if (path.isEmpty())
        throw UserCancelledExportException();
    QByteArray bytes;
    QFile cached(sources.cachedFilePath);
    if (!sources.cachedFilePath.isEmpty() && cached.open(QIODevice::ReadOnly)) {
        bytes = cached.readAll();
    } else if (sources.fileAsBytes && !sources.fileAsBytes->isEmpty()) {
        bytes = *sources.fileAsBytes;
    } else {
        if (url.trimmed().isEmpty())
            throw std::runtime_error("There is nothing to export");
        const QUrl address(url);
        bytes = co_await downloadBytes(address);
    }
    writeWhole(path, bytes);
    co_return path;
}

QString pdfSavePath(const QString& title)
{
    return QDir(os::downloadDirectory()).filePath(safeFileBaseName(title) + QStringLiteral(".pdf"));
}

QCoro::Task<QString> downloadPDF(QString title, QString link)
{
    const QString path = pdfSavePath(title);
    tk::detach([](QString link, QString path) -> QCoro::Task<> {
        try {
            const QUrl address(link);
            const QByteArray bytes = co_await downloadBytes(address);
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeWhole(path, bytes);
        } catch (const std::runtime_error& error) {
            dLog(QStringLiteral("downloadPDF: ") + QString::fromUtf8(error.what()));
        }
    }(std::move(link), path));
    co_return path;
}

QString videoSavePath(const QString& title, const QString& link)
{
    static const QRegularExpression shortExtension(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    const QString lastPart = QUrl(link).path().section(u'/', -1);
    const qsizetype dot = lastPart.lastIndexOf(u'.');
    const QString extension = dot > 0 ? lastPart.mid(dot + 1) : QString();
    const QString name = safeFileBaseName(title) + u'.' +
                         (shortExtension.match(extension).hasMatch() ? extension : QStringLiteral("mp4"));
    return QDir(os::downloadDirectory()).filePath(name);
}

QCoro::Task<std::optional<QString>> downloadVideo(QString title, QString link)
{
    const QString path = videoSavePath(title, link);
    try {
        const QByteArray bytes = co_await downloadBytes(QUrl(link));
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeWhole(path, bytes);
    } catch (const std::runtime_error& error) {
        dLog(QStringLiteral("downloadVideo: ") + QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
    co_return path;
}

} // namespace DownloadHelper
