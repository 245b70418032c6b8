#pragma once

#include "platform/os/download_progress.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace os {

// One piece of a part file that is on disk (fsync'd) and recorded: the bytes
// from the previous piece's end up to `end`, and their SHA-256.
struct CommittedChunk {
    qint64 end = 0;
    QByteArray sha256;

    friend bool operator==(const CommittedChunk&, const CommittedChunk&) = default;
};

// What a download needs to go on where it stopped: the committed pieces of
// its part file and the validators of the file they came from.
struct ResumeState {
    QList<CommittedChunk> chunks;
    // The file's whole length as the server gave it; -1 when not known.
    qint64 entityLength = -1;
    // A strong ETag, exactly as sent; empty when none.
    QByteArray etag;
    // The Last-Modified date, exactly as sent; empty when none.
    QByteArray lastModified;

    // The bytes on disk that count: the end of the last committed chunk.
    [[nodiscard]] qint64 committedLength() const { return chunks.isEmpty() ? 0 : chunks.constLast().end; }

    friend bool operator==(const ResumeState&, const ResumeState&) = default;
};

using DownloadHeaders = QList<QPair<QByteArray, QByteArray>>;

// One row of the downloader's task table.
struct DownloadTask {
    QString taskId;
    QString url;
    // The file's name inside savedDir (already made safe).
    QString filename;
    QString savedDir;
    DownloadTaskStatus status = DownloadTaskStatus::undefined;
    // Percent, 0 to 100; -1 while the length is not known.
    int progress = 0;
    // The only headers sent with the task's requests, in order.
    DownloadHeaders headers;
    bool openFileFromNotification = false;
    // Milliseconds since the epoch.
    qint64 timeCreated = 0;
    // Why the task paused or failed, for the user; empty otherwise.
    QString message;
    ResumeState resume;

    // savedDir + "/" + filename.
    [[nodiscard]] QString filePath() const;
    // The file the bytes go to until it is whole: filePath() + ".part".
    [[nodiscard]] QString partPath() const;

    friend bool operator==(const DownloadTask&, const DownloadTask&) = default;
};

// The two fixed task lists the app asks for.
enum class TaskFilter {
    // Tasks opened without the notification, except stream segments (".ts").
    Videos,
    // Tasks opened from the notification.
    Pdfs,
};

} // namespace os
