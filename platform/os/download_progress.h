#pragma once

#include <QObject>
#include <QString>

namespace os {

// Where a download task stands, as the downloader numbers it.
enum class DownloadTaskStatus { undefined, enqueued, running, complete, failed, canceled, paused };

// The downloader's progress reports, inside this process only: its workers
// report from any thread and every listener hears them on the UI thread, in
// order, through a queued signal. Nothing outside the process can send one.
class DownloadProgress final : public QObject {
    Q_OBJECT

public:
    // The one instance, living on the thread that first asks for it (the UI
    // thread) until the process ends.
    [[nodiscard]] static DownloadProgress& instance();
    Q_DISABLE_COPY_MOVE(DownloadProgress)

    // Safe from any thread. `status` is a DownloadTaskStatus value and
    // `progress` a percentage as the worker has them; listeners check both.
    void report(const QString& taskId, int status, int progress);

Q_SIGNALS:
    void progressed(const QString& taskId, int status, int progress);

private:
    DownloadProgress() = default;
};

} // namespace os
