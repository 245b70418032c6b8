#pragma once

#include "app/helpers/download_list_reloads.h"
#include "app/helpers/download_task_manager.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace fixture {

// A download manager of a task table in memory: enqueues add tasks (their
// ids "task-1", "task-2", ... or none when `refuseEnqueues`), removals take
// them out and delete their files as the real one does, and the two fixed
// queries filter as its SQL does.
class FakeDownloadManager final : public DownloadTaskManager {
public:
    QCoro::Task<std::optional<QString>> enqueue(os::DownloadRequest request) override
    {
        enqueued.append(request);
        if (refuseEnqueues)
            co_return std::nullopt;
        const QString taskId = QStringLiteral("task-") + QString::number(enqueued.size());
        tasks.append({.taskId = taskId,
                      .url = request.url,
                      .filename = request.fileName,
                      .savedDir = request.savedDir,
                      .status = os::DownloadTaskStatus::enqueued,
                      .headers = request.headers,
                      .openFileFromNotification = request.openFileFromNotification});
        co_return taskId;
    }
    QList<os::DownloadTask> loadTasks() const override { return tasks; }
    QList<os::DownloadTask> loadTasks(os::TaskFilter filter) const override
    {
        QList<os::DownloadTask> matching;
        std::copy_if(
            tasks.cbegin(), tasks.cend(), std::back_inserter(matching), [filter](const os::DownloadTask& task) {
                return filter == os::TaskFilter::Pdfs ? task.openFileFromNotification
                                                      : !task.openFileFromNotification && !task.url.endsWith(u".ts");
            });
        return matching;
    }
    QCoro::Task<> pause(QString) override { co_return; }
    QCoro::Task<> resume(QString) override { co_return; }
    QCoro::Task<> remove(QString taskId, bool deleteFile) override
    {
        removed.append(taskId + (deleteFile ? QStringLiteral(" with its file") : QString()));
        const auto task = std::find_if(tasks.begin(), tasks.end(),
                                       [&](const os::DownloadTask& each) { return each.taskId == taskId; });
        if (task == tasks.end())
            co_return;
        (void)QFile::remove(task->partPath());
        if (deleteFile)
            (void)QFile::remove(task->filePath());
        tasks.erase(task);
        co_return;
    }

    QList<os::DownloadTask> tasks;
    QList<os::DownloadRequest> enqueued;
    // "<task id>" or "<task id> with its file", in order.
    QStringList removed;
    bool refuseEnqueues = false;
};

// Keeps the list controllers' loads and reloads asked for, in order:
// "load videos", "reload pdfs", ...
class RecordingListReloads final : public DownloadListReloads {
public:
    void loadDownloadedVideos(const QObject*) override { asked.append(QStringLiteral("load videos")); }
    void loadDownloadedPdfs(const QObject*) override { asked.append(QStringLiteral("load pdfs")); }
    void reloadDownloadedVideos(const QObject*) override { asked.append(QStringLiteral("reload videos")); }
    void reloadDownloadedPdfs(const QObject*) override { asked.append(QStringLiteral("reload pdfs")); }

    QStringList asked;
};

// Puts a fake manager and recording list controllers in place for the
// test's life.
class FakeDownloads {
public:
    FakeDownloads()
    {
        auto fakeManager = std::make_unique<FakeDownloadManager>();
        auto fakeReloads = std::make_unique<RecordingListReloads>();
        manager = fakeManager.get();
        reloads = fakeReloads.get();
        DownloadTaskManager::setSharedForTesting(std::move(fakeManager));
        DownloadListReloads::setSharedForTesting(std::move(fakeReloads));
    }
    ~FakeDownloads()
    {
        DownloadTaskManager::setSharedForTesting(nullptr);
        DownloadListReloads::setSharedForTesting(nullptr);
    }
    FakeDownloads(const FakeDownloads&) = delete;
    FakeDownloads& operator=(const FakeDownloads&) = delete;

    FakeDownloadManager* manager;
    RecordingListReloads* reloads;
};

} // namespace fixture
