#pragma once

#include "platform/downloader/download_manager.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// The download manager as the app uses it: the operations of os::DownloadManager
// on one process-wide instance, which tests replace with a fake.
class DownloadTaskManager {
public:
    virtual ~DownloadTaskManager() = default;

    // The new task's id; none when the manager refused the request.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> enqueue(os::DownloadRequest request) = 0;
    [[nodiscard]] virtual QList<os::DownloadTask> loadTasks() const = 0;
    [[nodiscard]] virtual QList<os::DownloadTask> loadTasks(os::TaskFilter filter) const = 0;
    [[nodiscard]] virtual QCoro::Task<> pause(QString taskId) = 0;
    [[nodiscard]] virtual QCoro::Task<> resume(QString taskId) = 0;
    // The task is gone, with its part file and, with `deleteFile`, its file.
    [[nodiscard]] virtual QCoro::Task<> remove(QString taskId, bool deleteFile) = 0;

    // The app's manager, on the task table beside the preferences store,
    // made on first use and ended with the application. Throws
    // std::runtime_error when its table cannot be opened.
    [[nodiscard]] static DownloadTaskManager& shared();
    // An os::DownloadManager with `options` under this interface, ended with
    // the application at the latest.
    [[nodiscard]] static std::unique_ptr<DownloadTaskManager> make(os::DownloadManagerOptions options);
    // For tests: `manager` answers shared() from now on; none goes back to
    // the app's manager.
    static void setSharedForTesting(std::unique_ptr<DownloadTaskManager> manager);
};
