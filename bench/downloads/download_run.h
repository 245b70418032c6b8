#pragma once

#include "platform/downloader/download_manager.h"

#include <QEventLoop>
#include <QHash>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <optional>

// Downloads `url` into `folder` as `name` with `manager` and runs the event
// loop until the task has ended: true when it is complete.
inline bool downloadWithTheManager(os::DownloadManager& manager, const QString& url, const QString& folder,
                                   const QString& name)
{
    QEventLoop loop;
    // Every task's end as reported, taken before the task's id is known.
    QHash<QString, os::DownloadTaskStatus> ended;
    std::optional<QString> taskId;
    QObject::connect(&os::DownloadProgress::instance(), &os::DownloadProgress::progressed, &loop,
                     [&](const QString& id, int status, int) {
                         const auto reached = os::DownloadTaskStatus(status);
                         if (reached == os::DownloadTaskStatus::complete || reached == os::DownloadTaskStatus::failed ||
                             reached == os::DownloadTaskStatus::paused) {
                             ended.insert(id, reached);
                             if (taskId && id == *taskId) {
                                 loop.quit();
                             }
                         }
                     });
    taskId = QCoro::waitFor(manager.enqueue({.url = url, .savedDir = folder, .fileName = name}));
    if (!taskId) {
        return false;
    }
    if (!ended.contains(*taskId)) {
        loop.exec();
    }
    return ended.value(*taskId) == os::DownloadTaskStatus::complete;
}
