#pragma once

#include "toolkit/time/debouncer.h"

#include <QMap>
#include <QObject>
#include <QString>

// The home screen's listener for the downloader's progress reports
// (os::DownloadProgress). Each report is checked first: a task id that is
// blank or holds a control character, a status the downloader does not have
// or a progress outside -1 to 100 is dropped with a log line. Of each task
// only the last status counts; 1500 ms after the last report the outcomes
// are written to the download records: a completed task is marked complete,
// a failed one failed. Other statuses carry only progress, which nothing
// stores. Reports of several tasks in one burst all reach the records.
class DownloadProgressListener final : public QObject {
    Q_OBJECT

public:
    // Starts listening.
    explicit DownloadProgressListener(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DownloadProgressListener)

    // Takes one report, as the downloader's signal delivers it.
    void receive(const QString& taskId, int status, int progress);

private:
    void applyPending();

    tk::Debouncer m_debouncer;
    // Task id to its last status, until written.
    QMap<QString, int> m_pending;
};
