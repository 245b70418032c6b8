#pragma once

#include "platform/downloader/download_task.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

namespace os {

// The downloader's task table, in an owner-only SQLite file (folder 0700,
// file 0600) with synchronous FULL, so a committed row survives a crash.
// The file is in WAL mode: the UI thread's reads never wait for the worker's
// commits. Each instance is one connection and, like every Qt SQL
// connection, must be used on the thread that opened it; several instances
// may share the file. The table can only be read through the fixed queries
// below: no caller's SQL reaches it.
class TaskDatabase final {
public:
    // Opens (or creates) the file at `path`; throws std::runtime_error.
    [[nodiscard]] static std::unique_ptr<TaskDatabase> open(const QString& path);
    ~TaskDatabase();
    Q_DISABLE_COPY_MOVE(TaskDatabase)

    // Every task, oldest first. A row that does not read is logged and left
    // out.
    [[nodiscard]] QList<DownloadTask> all() const;
    [[nodiscard]] QList<DownloadTask> matching(TaskFilter filter) const;
    [[nodiscard]] std::optional<DownloadTask> find(const QString& taskId) const;

    // Each write is one transaction; false (logged) when it did not commit.
    [[nodiscard]] bool insert(const DownloadTask& task);
    [[nodiscard]] bool setStatus(const QString& taskId, DownloadTaskStatus status, int progress,
                                 const QString& message);
    [[nodiscard]] bool setProgress(const QString& taskId, int progress);
    [[nodiscard]] bool setResume(const QString& taskId, const ResumeState& resume, int progress);
    [[nodiscard]] bool remove(const QString& taskId);

private:
    TaskDatabase();
    [[nodiscard]] QList<DownloadTask> select(const QString& where, const QString& taskId = QString()) const;

    QString m_connectionName;
    QSqlDatabase m_database;
};

} // namespace os
