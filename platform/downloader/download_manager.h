#pragma once

#include "platform/downloader/download_options.h"
#include "platform/downloader/download_task.h"
#include "platform/downloader/download_worker.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace os {

class TaskDatabase;

// What to download and where.
struct DownloadRequest {
    QString url;
    // The folder the file goes to; os::downloadDirectory() when empty.
    QString savedDir;
    // Made safe (safeFileName): it never leaves the folder.
    QString fileName;
    // Sent with every request of the task, and nothing else of the caller's.
    DownloadHeaders headers;
    bool openFileFromNotification = false;
};

// The downloads.sqlite beside the preferences store, in the app's data folder.
[[nodiscard]] QString defaultTaskDatabasePath();

// The app's download manager: a task table and a worker thread that runs a
// few downloads at once, each resumable after a pause, a dropped connection,
// a restart or a kill, losing at most one chunk of what it had. Progress
// goes out through os::DownloadProgress. Made and used on the UI thread; its
// operations complete once the worker has committed them. Tasks that were
// enqueued or running when the last manager ended go on at once.
class DownloadManager final : public QObject {
    Q_OBJECT

public:
    // Throws std::runtime_error when the task table cannot be opened.
    explicit DownloadManager(DownloadManagerOptions options = {}, QObject* parent = nullptr);
    // Stops the transfers, keeping what they wrote, and the thread.
    ~DownloadManager() override;
    Q_DISABLE_COPY_MOVE(DownloadManager)

    // The new task's id; none (logged) for an address that is not https (or
    // http on loopback), a header that is not a plain name and value or one
    // the downloader sets itself, a folder that cannot be made, or a file an
    // unfinished task is already writing.
    QCoro::Task<std::optional<QString>> enqueue(DownloadRequest request);
    // Every task, oldest first.
    [[nodiscard]] QList<DownloadTask> loadTasks() const;
    [[nodiscard]] QList<DownloadTask> loadTasks(TaskFilter filter) const;
    // An enqueued or running task stops, keeping its bytes.
    QCoro::Task<> pause(QString taskId);
    // A paused, failed or canceled task is enqueued again.
    QCoro::Task<> resume(QString taskId);
    // The task is gone, with its part file and, with `deleteFile`, its file.
    QCoro::Task<> remove(QString taskId, bool deleteFile);

private:
    // Runs `operation` on the worker's thread; completes when it calls done.
    QCoro::Task<> onWorker(std::function<void(DownloadWorker& worker, std::function<void()> done)> operation);

    std::unique_ptr<TaskDatabase> m_database;
    QThread m_thread;
    std::unique_ptr<DownloadWorker> m_worker;
};

} // namespace os
