#include "app/helpers/download_helper.h"

#include "app/config/default_config.h"
#include "app/helpers/download_list.h"
#include "app/helpers/download_list_reloads.h"
#include "app/helpers/download_task_manager.h"
#include "app/helpers/logging_helper.h"
#include "app/storage/local_repo.h"
#include "platform/downloader/safe_file_name.h"
#include "platform/os/download_directory.h"
#include "toolkit/async/detach.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <exception>
#include <stdexcept>

namespace DownloadHelper {
namespace {

using os::DownloadTaskStatus;

bool isVideoRecord(const DownloadObject& record)
{
    return record.type == u"VIDEO";
}

bool hasFailedStatus(const os::DownloadTask& task)
{
    return task.status == DownloadTaskStatus::failed || task.status == DownloadTaskStatus::undefined ||
           task.status == DownloadTaskStatus::canceled;
}

// A task that failed after its last byte (a length or digest that did not
// match) is at 100 % too: it is being removed, not finished.
bool hasFinished(const os::DownloadTask& task, bool done)
{
    return !hasFailedStatus(task) && (task.status == DownloadTaskStatus::complete || task.progress == 100 || done);
}

QString requireLocalDirectory()
{
    const std::optional<QString> directory = getLocalDirectory();
    if (!directory)
        throw std::runtime_error("There is no folder to download into");
    return *directory;
}

// Enqueues `link` into the download folder under `fileName` with the media
// Referer; gives the path the file will have. A refused enqueue is logged:
// its record then never shows in a list.
QCoro::Task<QString> enqueueDownload(QString link, QString fileName, bool openFileFromNotification)
{
    const QString directory = requireLocalDirectory();
    os::DownloadHeaders headers;
    for (const auto& [name, value] : DefaultConfig::getRefererHeader())
        headers.append({name, value});
    os::DownloadRequest request{.url = link,
                                .savedDir = directory,
                                .fileName = fileName,
                                .headers = std::move(headers),
                                .openFileFromNotification = openFileFromNotification};
    const std::optional<QString> taskId = co_await DownloadTaskManager::shared().enqueue(std::move(request));
    if (!taskId)
        dLog(QStringLiteral("The download manager refused a download into ") + fileName);
    co_return QDir(directory).filePath(fileName);
}

// Removing and reloading go on by themselves; a failure is logged.
void removeRecordAndReload(const QObject* context, DownloadObject record)
{
    tk::detach([](const QObject* context, DownloadObject record) -> QCoro::Task<> {
        try {
            if (isVideoRecord(record))
                co_await deleteVideo(context, std::move(record));
            else
                co_await deletePdf(context, std::move(record));
        } catch (const std::exception& error) {
            dLog(QStringLiteral("A download record could not be removed: ") + QString::fromUtf8(error.what()));
        }
    }(context, std::move(record)));
}

// The offline package's folder `zel/<id>`, canonical, when it is strictly
// inside the download folder's canonical "zel"; none otherwise or when
// it does not exist.
std::optional<QString> packageFolderInside(const QString& id)
{
    const QString downloads = QFileInfo(requireLocalDirectory()).canonicalFilePath();
    const QString folder =
        QFileInfo(QDir(requireLocalDirectory()).filePath(QStringLiteral("zel/") + id)).canonicalFilePath();
    const QString packages = downloads + QStringLiteral("/zel/");
    if (downloads.isEmpty() || folder.isEmpty() || !folder.startsWith(packages) || folder.size() <= packages.size())
        return std::nullopt;
    return folder;
}

// Everything in the download folder, links removed as links.
void emptyDownloadFolder()
{
    QDir folder(requireLocalDirectory());
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : QFile::remove(entry.filePath());
        if (!removed)
            dLog(QStringLiteral("A download could not be removed: ") + entry.fileName());
    }
}

QCoro::Task<QMap<QString, CombinedDownloadData>> joinTasksWithRecords(const QObject* context, bool videos)
{
    const QMap<QString, DownloadObject> records =
        videos ? DownloadList::getDownloadedVideosData() : DownloadList::getDownloadedpdfData();
    const QList<os::DownloadTask> tasks =
        DownloadTaskManager::shared().loadTasks(videos ? os::TaskFilter::Videos : os::TaskFilter::Pdfs);
    const LocalRepo repo;
    QMap<QString, CombinedDownloadData> rows;
    for (const os::DownloadTask& task : tasks) {
        const auto found = records.constFind(task.url);
        const std::optional<bool> done = repo.getDownloadStatus(task.taskId);
        if (found == records.cend()) {
            const std::optional<DownloadObject> none;
            const std::optional<bool> failed = false;
            if (videos)
                tk::detach(handleFailedDownloads(context, task, none, failed));
            else
                co_await handleFailedDownloads(context, task, none, failed);
            continue;
        }
        const DownloadObject& record = found.value();
        const std::optional<DownloadObject> joined = record;
        const bool finished = done.value_or(false);
        if (videos) {
            tk::detach(handleFailedDownloads(context, task, joined, done));
            if (record.downloadLink.contains(u".zip"))
                co_await handleZELDownloads(context, record, task, finished);
            else
                tk::detach(handleCompletedDownloads(context, task, finished, record));
        } else {
            co_await handleFailedDownloads(context, task, joined, done);
            co_await handleCompletedDownloads(context, task, finished, record);
        }
        rows.insert(task.url, CombinedDownloadData{.task = task, .record = record, .done = finished});
    }
    co_return rows;
}

} // namespace

QString safeFileBaseName(const QString& name)
{
    return os::safeFileName(name);
}

QCoro::Task<QString> exportToDevice(const QWidget* context, QString fileName, DownloadContentType type, QString url,
                                    ExportSources sources, SavePathChooser choosePath)
{
    ExportService::SaveLocation choose = [context, choosePath = std::move(choosePath)](const QString& suggested) {
        return choosePath(context, suggested);
    };
    const QString path =
        co_await ExportService::exportToDevice(std::move(sources.cachedFilePath), std::move(sources.fileAsBytes),
                                               std::move(fileName), type, std::move(url), std::move(choose));
    co_return path;
}

std::optional<QString> getLocalDirectory()
{
    const QString directory = os::downloadDirectory();
    if (directory.isEmpty())
        return std::nullopt;
    return directory;
}

QString getExtensionFromUrl(const QString& url)
{
    const QString segment = QUrl(url).path(QUrl::FullyDecoded).section(u'/', -1);
    return segment.section(u'.', -1);
}

QString downloadSavePath(const QString& title, const QString& link, const QString& extension)
{
    const QByteArray hash = QCryptographicHash::hash(link.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    const QString name =
        safeFileBaseName(safeFileBaseName(title) + u'-' + QString::fromLatin1(hash) + u'.' + extension);
    return QDir(os::downloadDirectory()).filePath(name);
}

QString videoSavePath(const QString& title, const QString& link)
{
    return downloadSavePath(title, link, getExtensionFromUrl(link));
}

QCoro::Task<QString> downloadPDF(QString title, QString link)
{
    const QString fileName = QFileInfo(downloadSavePath(title, link, QStringLiteral("pdf"))).fileName();
    const QString path = co_await enqueueDownload(std::move(link), fileName, true);
    co_return path;
}

QCoro::Task<QString> downloadVideo(QString title, QString link)
{
    const QString fileName = QFileInfo(videoSavePath(title, link)).fileName();
    const QString path = co_await enqueueDownload(std::move(link), fileName, false);
    co_return path;
}

QCoro::Task<> clearDownloads(bool dropDownloads)
{
    if (!dropDownloads)
        co_return;
    DownloadTaskManager& manager = DownloadTaskManager::shared();
    const QList<os::DownloadTask> tasks = manager.loadTasks();
    for (const os::DownloadTask& task : tasks) {
        QString taskId = task.taskId;
        co_await manager.remove(std::move(taskId), true);
    }
    emptyDownloadFolder();
}

QCoro::Task<QMap<QString, CombinedDownloadData>> createVideoListForBuild(const QObject* context)
{
    QMap<QString, CombinedDownloadData> rows = co_await joinTasksWithRecords(context, true);
    co_return rows;
}

QCoro::Task<QMap<QString, CombinedDownloadData>> createPdfListForBuild(const QObject* context)
{
    QMap<QString, CombinedDownloadData> rows = co_await joinTasksWithRecords(context, false);
    co_return rows;
}

QCoro::Task<> handleCompletedDownloads(const QObject*, os::DownloadTask task, bool done, DownloadObject record)
{
    if (!hasFinished(task, done) || record.progress == 100)
        co_return;
    (void)co_await updateLocalData(std::move(record));
}

QCoro::Task<> handleFailedDownloads(const QObject* context, os::DownloadTask task, std::optional<DownloadObject> record,
                                    std::optional<bool> done)
{
    if (record && !hasFailedStatus(task) && done != false)
        co_return;
    QString taskId = task.taskId;
    co_await DownloadTaskManager::shared().remove(std::move(taskId), true);
    if (record)
        removeRecordAndReload(context, std::move(*record));
}

QCoro::Task<> onDeleteDownloadButtonPressed(const QObject* context, DownloadObject record, os::DownloadTask task,
                                            bool isOfflinePackage)
{
    QString taskId = task.taskId;
    co_await DownloadTaskManager::shared().remove(std::move(taskId), true);
    const QString id = record.id;
    removeRecordAndReload(context, std::move(record));
    if (!isOfflinePackage)
        co_return;
    const std::optional<QString> folder = packageFolderInside(id);
    if (folder)
        QDir(*folder).removeRecursively();
    else
        dLog(QStringLiteral("An offline package's folder outside its place was left: ") + id);
}

QCoro::Task<> deleteVideo(const QObject* context, DownloadObject record)
{
    QString id = record.id;
    co_await DownloadList::removeVideo(std::move(id));
    DownloadListReloads::shared().reloadDownloadedVideos(context);
}

QCoro::Task<> deletePdf(const QObject* context, DownloadObject record)
{
    QString id = record.id;
    co_await DownloadList::removePdf(std::move(id));
    DownloadListReloads::shared().reloadDownloadedPdfs(context);
}

} // namespace DownloadHelper
