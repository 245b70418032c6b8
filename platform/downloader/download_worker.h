#pragma once

#include "platform/downloader/download_options.h"
#include "platform/downloader/download_task.h"
#include "platform/downloader/task_transfer.h"
#include "platform/downloader/transfer_end.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QNetworkAccessManager;

namespace os {

class TaskDatabase;

// The downloader's own thread: its network access, its connection to the
// task table and the running transfers. Every status change after the
// enqueue is written here, so the table has one writer per task. Each
// operation calls its `done` on this thread once its change is committed.
class DownloadWorker final : public QObject {
    Q_OBJECT

public:
    // `options.databasePath` is the table's (not empty).
    explicit DownloadWorker(DownloadManagerOptions options);
    ~DownloadWorker() override;
    Q_DISABLE_COPY_MOVE(DownloadWorker)

    // On the worker's thread, first: opens the table and goes on with the
    // tasks that were enqueued or running when the last run ended.
    void open();
    // Last: keeps what every transfer wrote and lets go of the network and
    // the table. The running tasks stay running in the table, so the next
    // open() goes on with them.
    void close();

    void insert(const DownloadTask& task, const std::function<void(bool inserted)>& done);
    void pause(const QString& taskId, const std::function<void()>& done);
    void resume(const QString& taskId, const std::function<void()>& done);
    void remove(const QString& taskId, bool deleteFile, const std::function<void()>& done);

private:
    struct Running {
        std::unique_ptr<TaskTransfer> transfer;
        int failedAttempts = 0;
    };

    void startWaiting();
    void onEnded(const QString& taskId, const TransferEnd& end);
    void setStatus(const QString& taskId, DownloadTaskStatus status, int progress, const QString& message = {});
    // Ends the task's transfer, keeping what it wrote; its progress.
    int stopTransfer(const QString& taskId);

    DownloadManagerOptions m_settings;
    std::unique_ptr<TaskDatabase> m_database;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::map<QString, Running> m_running;
    // Enqueued tasks in the order they are to start.
    QStringList m_waiting;
};

} // namespace os
