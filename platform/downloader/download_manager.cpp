#include "platform/downloader/download_manager.h"

#include "platform/downloader/safe_file_name.h"
#include "platform/downloader/task_database.h"
#include "platform/os/download_directory.h"
#include "toolkit/async/completer.h"
#include "toolkit/net/url_policy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>
#include <QtDebug>

namespace os {
namespace {

// Set by the downloader itself for ranges, framing and the stored bytes.
bool isReservedHeader(const QByteArray& name)
{
    static const QList<QByteArray> reserved = {
        "range",  "if-range", "accept-encoding", "host", "content-length", "transfer-encoding", "connection",
        "cookie", "te",       "upgrade"};
    return reserved.contains(name.toLower());
}

bool isPlainHeader(const QByteArray& name, const QByteArray& value)
{
    static const QRegularExpression token(QStringLiteral("^[!#$%&'*+.^_`|~0-9A-Za-z-]+$"));
    const bool plainValue =
        std::none_of(value.cbegin(), value.cend(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return token.match(QString::fromLatin1(name)).hasMatch() && plainValue && !isReservedHeader(name);
}

bool isUnfinished(const DownloadTask& task)
{
    return task.status != DownloadTaskStatus::complete;
}

} // namespace

QString defaultTaskDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/downloads.sqlite");
}

DownloadManager::DownloadManager(DownloadManagerOptions options, QObject* parent) : QObject(parent)
{
    // Its listeners are on this thread, so it must live here.
    (void)DownloadProgress::instance();
    if (options.databasePath.isEmpty()) {
        options.databasePath = defaultTaskDatabasePath();
    }
    m_database = TaskDatabase::open(options.databasePath);
    m_worker = std::make_unique<DownloadWorker>(std::move(options));
    m_thread.setObjectName(QStringLiteral("downloads"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_worker.get(), &DownloadWorker::open, Qt::QueuedConnection);
}

DownloadManager::~DownloadManager()
{
    QMetaObject::invokeMethod(m_worker.get(), &DownloadWorker::close, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QCoro::Task<std::optional<QString>> DownloadManager::enqueue(DownloadRequest request)
{
    const QUrl url(request.url);
    if (!url.isValid() || !tk::isAllowedUrl(url)) {
        qWarning().noquote() << "Download refused: not an https address (or http on loopback)";
        co_return std::nullopt;
    }
    for (const auto& [name, value] : std::as_const(request.headers)) {
        if (!isPlainHeader(name, value)) {
            qWarning().noquote() << "Download refused: the header" << name << "cannot be sent";
            co_return std::nullopt;
        }
    }
    const QString folder = request.savedDir.isEmpty() ? downloadDirectory() : request.savedDir;
    const std::optional<QString> path = pathInside(folder, request.fileName);
    if (!path || !QDir().mkpath(folder)) {
        qWarning().noquote() << "Download refused: no file for it in" << folder;
        co_return std::nullopt;
    }
    const QFileInfo file(*path);
    const QList<DownloadTask> tasks = loadTasks();
    if (std::any_of(tasks.cbegin(), tasks.cend(), [&file](const DownloadTask& task) {
            return isUnfinished(task) && task.filePath() == file.filePath();
        })) {
        qWarning().noquote() << "Download refused: another download is writing" << file.fileName();
        co_return std::nullopt;
    }
    DownloadTask task{.taskId = QUuid::createUuid().toString(QUuid::WithoutBraces),
                      .url = request.url,
                      .filename = file.fileName(),
                      .savedDir = file.absolutePath(),
                      .status = DownloadTaskStatus::enqueued,
                      .progress = 0,
                      .headers = request.headers,
                      .openFileFromNotification = request.openFileFromNotification,
                      .timeCreated = QDateTime::currentMSecsSinceEpoch()};
    auto inserted = std::make_shared<bool>(false);
    auto insertion = [task, inserted](DownloadWorker& worker, std::function<void()> done) {
        worker.insert(task, [inserted, done](bool ok) {
            *inserted = ok;
            done();
        });
    };
    co_await onWorker(std::move(insertion));
    co_return *inserted ? std::optional<QString>(task.taskId) : std::nullopt;
}

QList<DownloadTask> DownloadManager::loadTasks() const
{
    return m_database->all();
}

QList<DownloadTask> DownloadManager::loadTasks(TaskFilter filter) const
{
    return m_database->matching(filter);
}

QCoro::Task<> DownloadManager::pause(QString taskId)
{
    auto operation = [taskId](DownloadWorker& worker, std::function<void()> done) { worker.pause(taskId, done); };
    co_await onWorker(std::move(operation));
}

QCoro::Task<> DownloadManager::resume(QString taskId)
{
    auto operation = [taskId](DownloadWorker& worker, std::function<void()> done) { worker.resume(taskId, done); };
    co_await onWorker(std::move(operation));
}

QCoro::Task<> DownloadManager::remove(QString taskId, bool deleteFile)
{
    auto operation = [taskId, deleteFile](DownloadWorker& worker, std::function<void()> done) {
        worker.remove(taskId, deleteFile, done);
    };
    co_await onWorker(std::move(operation));
}

QCoro::Task<>
DownloadManager::onWorker(std::function<void(DownloadWorker& worker, std::function<void()> done)> operation)
{
    tk::Completer<> finished;
    // The completer is touched on this thread only: the worker's `done`
    // hands the completion back here.
    auto done = [this, finished] {
        QMetaObject::invokeMethod(
            this, [finished]() mutable { finished.complete(); }, Qt::QueuedConnection);
    };
    DownloadWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker, [worker, operation, done] { operation(*worker, done); }, Qt::QueuedConnection);
    co_await finished.future();
}

} // namespace os
