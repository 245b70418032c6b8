#include "app/helpers/download_progress_listener.h"

#include "app/blocs/download_progress/download_progress_cubit.h"
#include "app/helpers/download_list_reloads.h"
#include "app/helpers/download_task_manager.h"
#include "app/storage/local_repo.h"
#include "platform/os/download_progress.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace {

using namespace std::chrono_literals;
using os::DownloadTaskStatus;

constexpr auto kDownloadRefreshDelay = 1500ms;
// Below this a report is a task starting, failing or canceled: the lists
// change, and there is no progress worth showing.
constexpr int kProgressShown = 15;

bool isDownloadReport(const QString& taskId, int status, int progress)
{
    const bool plainId = !taskId.trimmed().isEmpty() && std::none_of(taskId.cbegin(), taskId.cend(), [](QChar c) {
        return c.isNull() || c.category() == QChar::Other_Control;
    });
    return plainId && status >= int(DownloadTaskStatus::undefined) && status <= int(DownloadTaskStatus::paused) &&
           progress >= -1 && progress <= 100;
}

bool isKnownTask(const QString& taskId)
{
    const QList<os::DownloadTask> tasks = DownloadTaskManager::shared().loadTasks();
    return std::any_of(tasks.cbegin(), tasks.cend(),
                       [&](const os::DownloadTask& task) { return task.taskId == taskId; });
}

} // namespace

DownloadProgressListener::DownloadProgressListener(DownloadProgressCubit& progress, const QObject* context,
                                                   QObject* parent)
    : QObject(parent), m_progress(progress), m_context(context), m_debouncer(kDownloadRefreshDelay)
{
    connect(&os::DownloadProgress::instance(), &os::DownloadProgress::progressed, this,
            &DownloadProgressListener::receive);
}

void DownloadProgressListener::receive(const QString& taskId, int status, int progress)
{
    if (!isDownloadReport(taskId, status, progress)) {
        qWarning("A download report that does not read was dropped");
        return;
    }
    try {
        if (!isKnownTask(taskId)) {
            qWarning("A download report of a task the manager does not know was dropped");
            return;
        }
    } catch (const std::exception& error) {
        qWarning("A download report was dropped, the manager cannot be read: %s", error.what());
        return;
    }
    const LocalRepo repo;
    switch (DownloadTaskStatus(status)) {
    case DownloadTaskStatus::complete:
        (void)repo.markDownloadAsComplete(taskId);
        break;
    case DownloadTaskStatus::failed:
    case DownloadTaskStatus::canceled:
    case DownloadTaskStatus::undefined:
        (void)repo.markDownloadAsFailed(taskId);
        break;
    case DownloadTaskStatus::enqueued:
    case DownloadTaskStatus::running:
    case DownloadTaskStatus::paused:
        break;
    }
    m_debouncer.run([this, status, progress] { refresh(status, progress); });
}

void DownloadProgressListener::refresh(int status, int progress)
{
    DownloadListReloads& lists = DownloadListReloads::shared();
    if (progress < kProgressShown) {
        lists.reloadDownloadedVideos(m_context);
        lists.reloadDownloadedPdfs(m_context);
        return;
    }
    const QList<os::DownloadTask> tasks = DownloadTaskManager::shared().loadTasks();
    if (status == int(DownloadTaskStatus::complete)) {
        lists.loadDownloadedVideos(m_context);
        lists.loadDownloadedPdfs(m_context);
    }
    if (!tasks.isEmpty())
        m_progress.updateDownloadProgress(tasks);
}
