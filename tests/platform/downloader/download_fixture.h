#pragma once

#include "platform/downloader/download_manager.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"
#include "tools/loopback-http/file_reply.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A download manager on a temporary folder and a loopback server with one
// file at /file.bin, whose answers a test shapes (faults, validators,
// digests) per request.
class DownloadTest : public ::testing::Test {
public:
    static constexpr qint64 kMiB = 1024 * 1024;

protected:
    // `size` bytes that differ from `seed`'s at every offset.
    static QByteArray content(qint64 size, quint32 seed = 1)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        quint32 state = seed * 2654435761u + 1;
        for (qint64 i = 0; i < size; ++i) {
            state = state * 1664525u + 1013904223u;
            bytes[i] = char(state >> 24);
        }
        return bytes;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = ts::ServedFile::fromBytes(content(20 * kMiB), "application/octet-stream");
        m_server.on("GET", QStringLiteral("/file.bin"), [this](const ts::RecordedRequest& request) {
            const int number = ++m_fileRequests;
            return m_shape ? m_shape(number, request, ts::fileReply(request, m_file)) : ts::fileReply(request, m_file);
        });
    }

    void TearDown() override { m_manager.reset(); }

    [[nodiscard]] os::DownloadManagerOptions options() const
    {
        return {.databasePath = m_dir.filePath(QStringLiteral("data/downloads.sqlite")),
                .maxConcurrent = 3,
                .firstRetryDelay = std::chrono::milliseconds(20),
                .retries = 2,
                .transfer = {},
                .disk = m_disk};
    }

    os::DownloadManager& manager()
    {
        if (!m_manager) {
            m_manager = std::make_unique<os::DownloadManager>(options());
        }
        return *m_manager;
    }

    [[nodiscard]] QString folder() const { return m_dir.filePath(QStringLiteral("downloads")); }

    std::optional<QString> enqueue(const QString& path = QStringLiteral("/file.bin"),
                                   const QString& name = QStringLiteral("file.bin"), os::DownloadHeaders headers = {})
    {
        return ts::runTask(manager().enqueue({.url = m_server.url(path).toString(),
                                              .savedDir = folder(),
                                              .fileName = name,
                                              .headers = std::move(headers)}));
    }

    [[nodiscard]] std::optional<os::DownloadTask> task(const QString& id)
    {
        for (const os::DownloadTask& task : manager().loadTasks()) {
            if (task.taskId == id) {
                return task;
            }
        }
        return std::nullopt;
    }

    // Waits until the task has `status`; false on timeout.
    bool reaches(const QString& id, os::DownloadTaskStatus status,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        return ts::waitFor(
            [&] {
                const std::optional<os::DownloadTask> found = task(id);
                return found && found->status == status;
            },
            timeout);
    }

    [[nodiscard]] QByteArray downloaded(const QString& name = QStringLiteral("file.bin")) const
    {
        QFile file(folder() + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    [[nodiscard]] QList<QByteArray> rangesAsked() const
    {
        QList<QByteArray> ranges;
        for (const ts::RecordedRequest& request : m_server.requestsTo(u"/file.bin")) {
            ranges.append(request.header("Range"));
        }
        return ranges;
    }

    QTemporaryDir m_dir;
    ts::FakeHttpServer m_server;
    ts::ServedFile m_file;
    // Reshapes the answer to the file's `number`th request.
    std::function<ts::FakeReply(int number, const ts::RecordedRequest&, ts::FakeReply)> m_shape;
    int m_fileRequests = 0;
    os::DownloadDisk m_disk = os::DownloadDisk::system();
    std::unique_ptr<os::DownloadManager> m_manager;
};
