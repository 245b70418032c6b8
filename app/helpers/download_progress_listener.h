#pragma once

#include "toolkit/time/debouncer.h"

#include <QObject>
#include <QPointer>
#include <QString>

class DownloadProgressCubit;

// The home screen's listener for the downloader's progress reports
// (os::DownloadProgress, in-process and queued to the UI thread, so it needs
// no name to be found by). Each report is checked first: a task id that is
// blank or holds a control character, a status the downloader does not have,
// a progress outside -1 to 100 or a task the manager does not know is dropped
// with a log line. A completed task is marked complete at once, a failed,
// canceled or undefined one failed, so a mark survives a kill. 1500 ms after
// the last report of a burst the lists and the progress are refreshed by
// that report: from 15 % a completed task loads both lists and any other
// publishes the tasks' progress; below 15 % both lists reload quietly.
class DownloadProgressListener final : public QObject {
    Q_OBJECT

public:
    // Starts listening; `progress` outlives the listener and `context`
    // (the home screen) finds the list controllers.
    DownloadProgressListener(DownloadProgressCubit& progress, const QObject* context, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DownloadProgressListener)

    // Takes one report, as the downloader's signal delivers it.
    void receive(const QString& taskId, int status, int progress);

private:
    void refresh(int status, int progress);

    DownloadProgressCubit& m_progress;
    QPointer<const QObject> m_context;
    tk::Debouncer m_debouncer;
};
