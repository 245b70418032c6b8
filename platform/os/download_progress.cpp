/*
 * Moves progress reports from worker threads to the instance's own thread by queuing them.
 */
#include "platform/os/download_progress.h"

namespace os {

DownloadProgress& DownloadProgress::instance()
{
    // Never deleted, so workers still reporting during shutdown find it alive.
    static DownloadProgress* const progress = new DownloadProgress;
    return *progress;
}

void DownloadProgress::report(const QString& taskId, int status, int progress)
{
    QMetaObject::invokeMethod(
        this, [this, taskId, status, progress] { Q_EMIT progressed(taskId, status, progress); }, Qt::QueuedConnection);
}

} // namespace os
