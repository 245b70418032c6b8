#pragma once

#include "platform/downloader/download_disk.h"
#include "platform/downloader/download_headers.h"
#include "platform/downloader/download_task.h"
#include "platform/downloader/part_file.h"
#include "platform/downloader/transfer_end.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace os {

class TaskDatabase;

// Bytes between two commits of a part file: each commit syncs the file and
// writes one row, which at 8 MiB costs a few per cent of the transfer.
inline constexpr qint64 kChunkBytes = 8 * 1024 * 1024;

struct TransferSettings {
    // A connection that moves no byte for this long counts as dropped.
    std::chrono::milliseconds stallTimeout{30'000};
    // What Qt may hold of a reply's body before it is read: the bound on
    // the memory a download takes.
    qint64 readBufferBytes = 1024 * 1024;
};

// One task's bytes on their way to its file, on the worker's thread: asks
// for what the committed part of the part file lacks, writes what comes,
// commits each chunk (fsync, then its end and SHA-256 in the task's row),
// checks the length and any digest the server sent, and renames the whole
// file into place. Each attempt ends with `ended`; start() makes another.
class TaskTransfer final : public QObject {
    Q_OBJECT

public:
    TaskTransfer(DownloadTask task, QNetworkAccessManager& network, TaskDatabase& database, DownloadDisk disk,
                 TransferSettings settings, QObject* parent = nullptr);
    ~TaskTransfer() override;
    Q_DISABLE_COPY_MOVE(TaskTransfer)

    [[nodiscard]] const DownloadTask& task() const { return m_task; }
    // Progress in percent as the bytes on disk give it.
    [[nodiscard]] int progress() const;

    // Starts an attempt from what is committed.
    void start();
    // Ends the attempt without a signal, keeping (committing) what was
    // written: for a pause, a removal or the worker's end.
    void stop();

Q_SIGNALS:
    void ended(const os::TransferEnd& end);

private:
    // Re-reads the committed chunks, checking each against its digest, and
    // cuts the part file after the last good one.
    void verifyCommitted();
    void sendRequest();
    void onReadyRead();
    void onFinished();
    void onRedirected(const QUrl& url);
    // Reads the reply's status and headers once; false when the body is not
    // to be written (the attempt has ended or another one has started).
    [[nodiscard]] bool takeHeaders();
    [[nodiscard]] bool takeWholeFile(bool resumed);
    [[nodiscard]] bool takeRange();
    void expectDigests();
    // Syncs what was written since the last commit and records it with its
    // SHA-256; false when the attempt ended instead.
    [[nodiscard]] bool commitChunk();
    void resetToZero();
    void restartFromZero();
    void finish();
    void writeFailed(const PartFileError& error);
    void reportProgress();
    void end(TransferEnd::Kind kind, const QString& message = QString());
    void dropReply();

    DownloadTask m_task;
    QNetworkAccessManager& m_network;
    TaskDatabase& m_database;
    DownloadDisk m_disk;
    TransferSettings m_settings;
    std::unique_ptr<PartFile> m_file;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_buffer;
    // The bytes in the part file; those past the committed length are not
    // recorded yet.
    qint64 m_written = 0;
    // Where the chunk being written starts.
    qint64 m_chunkStart = 0;
    // Set once the attempt has ended (or is being stopped): a failure then
    // ends nothing more.
    bool m_ending = false;
    // Of the whole file from its first byte to the last commit, for a
    // Repr-Digest.
    QCryptographicHash m_fileSha256{QCryptographicHash::Sha256};
    std::optional<QCryptographicHash> m_fileSha512;
    // Of this reply's body, for a Content-MD5.
    std::optional<QCryptographicHash> m_bodyMd5;
    QList<ExpectedDigest> m_expected;
    std::optional<QByteArray> m_expectedMd5;
    bool m_headersTaken = false;
    bool m_madeProgress = false;
    int m_restarts = 0;
    int m_reportedProgress = -1;
    QElapsedTimer m_progressSaved;
};

} // namespace os
