#include "platform/downloader/download_worker.h"

#include "platform/downloader/task_database.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QtDebug>

namespace os {

DownloadWorker::DownloadWorker(DownloadManagerOptions options) : m_settings(std::move(options))
{}

DownloadWorker::~DownloadWorker() = default;

void DownloadWorker::open()
{
    try {
        m_database = TaskDatabase::open(m_settings.databasePath);
    } catch (const std::exception& error) {
        qWarning().noquote() << "Downloads cannot run:" << error.what();
        return;
    }
    m_network = std::make_unique<QNetworkAccessManager>();
    m_network->setStrictTransportSecurityEnabled(true);
    for (const DownloadTask& task : m_database->all()) {
        if (task.status == DownloadTaskStatus::enqueued || task.status == DownloadTaskStatus::running) {
            m_waiting.append(task.taskId);
        }
    }
    startWaiting();
}

void DownloadWorker::close()
{
    // Taken out first: a transfer that fails as it stops reports its end.
    const std::map<QString, Running> stopping = std::exchange(m_running, {});
    for (const auto& [taskId, running] : stopping) {
        running.transfer->stop();
    }
    m_network.reset();
    m_database.reset();
}

void DownloadWorker::insert(const DownloadTask& task, const std::function<void(bool inserted)>& done)
{
    const bool inserted = m_database && m_database->insert(task);
    if (inserted) {
        m_waiting.append(task.taskId);
        DownloadProgress::instance().report(task.taskId, int(DownloadTaskStatus::enqueued), 0);
    }
    done(inserted);
    startWaiting();
}

void DownloadWorker::pause(const QString& taskId, const std::function<void()>& done)
{
    const std::optional<DownloadTask> task = m_database ? m_database->find(taskId) : std::nullopt;
    const bool active =
        task && (task->status == DownloadTaskStatus::enqueued || task->status == DownloadTaskStatus::running);
    if (active) {
        const int progress = m_running.count(taskId) != 0 ? stopTransfer(taskId) : task->progress;
        m_waiting.removeAll(taskId);
        setStatus(taskId, DownloadTaskStatus::paused, progress);
    }
    done();
    startWaiting();
}

void DownloadWorker::resume(const QString& taskId, const std::function<void()>& done)
{
    const std::optional<DownloadTask> task = m_database ? m_database->find(taskId) : std::nullopt;
    const bool stopped =
        task && (task->status == DownloadTaskStatus::paused || task->status == DownloadTaskStatus::failed ||
                 task->status == DownloadTaskStatus::canceled);
    if (stopped) {
        setStatus(taskId, DownloadTaskStatus::enqueued, task->progress);
        m_waiting.append(taskId);
    }
    done();
    startWaiting();
}

void DownloadWorker::remove(const QString& taskId, bool deleteFile, const std::function<void()>& done)
{
    const std::optional<DownloadTask> task = m_database ? m_database->find(taskId) : std::nullopt;
    if (task) {
        if (m_running.count(taskId) != 0) {
            (void)stopTransfer(taskId);
        }
        m_waiting.removeAll(taskId);
        (void)m_database->remove(taskId);
        // A part file is of no use without its row.
        (void)QFile::remove(task->partPath());
        if (deleteFile) {
            (void)QFile::remove(task->filePath());
        }
    }
    done();
    startWaiting();
}

void DownloadWorker::startWaiting()
{
    while (m_database && int(m_running.size()) < m_settings.maxConcurrent && !m_waiting.isEmpty()) {
        const QString taskId = m_waiting.takeFirst();
        std::optional<DownloadTask> task = m_database->find(taskId);
        if (!task || m_running.count(taskId) != 0) {
            continue;
        }
        setStatus(taskId, DownloadTaskStatus::running, task->progress);
        auto transfer = std::make_unique<TaskTransfer>(std::move(*task), *m_network, *m_database, m_settings.disk,
                                                       m_settings.transfer);
        connect(transfer.get(), &TaskTransfer::ended, this,
                [this, taskId](const TransferEnd& end) { onEnded(taskId, end); });
        TaskTransfer* started = transfer.get();
        m_running.emplace(taskId, Running{.transfer = std::move(transfer)});
        started->start();
    }
}

void DownloadWorker::onEnded(const QString& taskId, const TransferEnd& end)
{
    const auto running = m_running.find(taskId);
    if (running == m_running.end()) {
        return;
    }
    Running& entry = running->second;
    TaskTransfer* transfer = entry.transfer.get();
    const int progress = transfer->task().progress;
    if (end.kind == TransferEnd::Kind::Retry) {
        entry.failedAttempts = end.madeProgress ? 1 : entry.failedAttempts + 1;
        if (entry.failedAttempts <= m_settings.retries) {
            const auto delay = m_settings.firstRetryDelay * (1 << (entry.failedAttempts - 1));
            QTimer::singleShot(delay, transfer, [transfer] { transfer->start(); });
            return;
        }
    }
    // The transfer is inside its own signal: it goes once that returns.
    entry.transfer.release()->deleteLater();
    m_running.erase(running);
    switch (end.kind) {
    case TransferEnd::Kind::Complete:
        setStatus(taskId, DownloadTaskStatus::complete, 100);
        break;
    case TransferEnd::Kind::Failed:
        setStatus(taskId, DownloadTaskStatus::failed, progress, end.message);
        break;
    case TransferEnd::Kind::Paused:
        setStatus(taskId, DownloadTaskStatus::paused, progress, end.message);
        break;
    case TransferEnd::Kind::Retry:
        setStatus(taskId, DownloadTaskStatus::paused, progress, download_messages::connectionLost());
        break;
    }
    startWaiting();
}

void DownloadWorker::setStatus(const QString& taskId, DownloadTaskStatus status, int progress, const QString& message)
{
    (void)m_database->setStatus(taskId, status, progress, message);
    DownloadProgress::instance().report(taskId, int(status), progress);
}

int DownloadWorker::stopTransfer(const QString& taskId)
{
    auto node = m_running.extract(taskId);
    node.mapped().transfer->stop();
    return node.mapped().transfer->progress();
}

} // namespace os
