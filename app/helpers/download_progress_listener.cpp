#include "app/helpers/download_progress_listener.h"

#include "app/storage/local_repo.h"
#include "platform/os/download_progress.h"

#include <QDebug>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr auto kDownloadRecordDelay = 1500ms;

bool isDownloadReport(const QString& taskId, int status, int progress)
{
    const bool plainId = !taskId.trimmed().isEmpty() && std::none_of(taskId.cbegin(), taskId.cend(), [](QChar c) {
        return c.isNull() || c.category() == QChar::Other_Control;
    });
    return plainId && status >= int(os::DownloadTaskStatus::undefined) &&
           status <= int(os::DownloadTaskStatus::paused) && progress >= -1 && progress <= 100;
}

} // namespace

DownloadProgressListener::DownloadProgressListener(QObject* parent) : QObject(parent), m_debouncer(kDownloadRecordDelay)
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
    m_pending.insert(taskId, status);
    m_debouncer.run([this] { applyPending(); });
}

void DownloadProgressListener::applyPending()
{
    const LocalRepo repo;
    for (auto task = m_pending.cbegin(); task != m_pending.cend(); ++task) {
        if (task.value() == int(os::DownloadTaskStatus::complete))
            (void)repo.markDownloadAsComplete(task.key());
        else if (task.value() == int(os::DownloadTaskStatus::failed))
            (void)repo.markDownloadAsFailed(task.key());
    }
    m_pending.clear();
}
