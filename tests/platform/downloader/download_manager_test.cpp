#include "platform/downloader/download_manager.h"

#include "platform/downloader/task_database.h"
#include "platform/downloader/transfer_end.h"
#include "tests/platform/downloader/download_fixture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cerrno>
#include <unistd.h>

namespace {

using os::DownloadTaskStatus;

constexpr qint64 kMiB = DownloadTest::kMiB;

TEST_F(DownloadTest, AFileArrivesWholeWithOnlyItsTasksHeadersAndItsTableIsOwnerOnly)
{
    QSignalSpy reports(&os::DownloadProgress::instance(), &os::DownloadProgress::progressed);
    const std::optional<QString> id =
        enqueue(QStringLiteral("/file.bin"), QStringLiteral("file.bin"), {{"Referer", "https://lindmar.example.com/"}});
    ASSERT_TRUE(id);
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
    EXPECT_EQ(downloaded(), m_file.read(0, m_file.size));
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/file.bin.part")));
    const os::DownloadTask done = *task(*id);
    EXPECT_EQ(done.progress, 100);
    EXPECT_TRUE(done.resume.chunks.isEmpty());
    EXPECT_EQ(done.filePath(), folder() + QStringLiteral("/file.bin"));

    const ts::RecordedRequest request = m_server.requestsTo(u"/file.bin").first();
    EXPECT_EQ(request.header("Referer"), "https://lindmar.example.com/");
    EXPECT_EQ(request.header("Cookie"), "");
    EXPECT_EQ(request.header("Range"), "");
    // Nothing for the group or others.
    EXPECT_EQ(QFileInfo(options().databasePath).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(QFileInfo(options().databasePath).absolutePath()).permissions() & 0x0077, 0);

    ASSERT_TRUE(ts::waitFor([&] { return !reports.isEmpty() && reports.last().at(1).toInt() == 3; }));
    QList<int> statuses;
    for (const QList<QVariant>& report : reports) {
        statuses.append(report.at(1).toInt());
    }
    EXPECT_EQ(statuses.first(), int(DownloadTaskStatus::enqueued));
    EXPECT_TRUE(statuses.contains(int(DownloadTaskStatus::running)));
}

// The first answer is cut; how the next one is asked for depends on what
// the file's validators allow, and what comes back on whether it is still
// the same file.
TEST_F(DownloadTest, ADroppedConnectionGoesOnFromTheCommittedBytesWhenTheValidatorsAllow)
{
    const QByteArray original = content(20 * kMiB);
    const QByteArray changed = content(20 * kMiB, 2);
    struct Case {
        const char* name;
        QByteArray etag;
        QByteArray lastModified;
        // The file the second answer comes from.
        QByteArray second;
        QByteArray secondEtag;
        QByteArray expectedIfRange;
        bool resumes;
    };
    const Case cases[] = {
        {"strong ETag", "\"v1\"", "Wed, 01 Jan 2025 00:00:00 GMT", original, "\"v1\"", "\"v1\"", true},
        {"weak ETag, date", "W/\"v1\"", "Wed, 01 Jan 2025 00:00:00 GMT", original, "W/\"v1\"",
         "Wed, 01 Jan 2025 00:00:00 GMT", true},
        {"no validator", "", "", original, "", "", false},
        {"a changed file", "\"v1\"", "", changed, "\"v2\"", "\"v1\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.clearRequests();
        m_fileRequests = 0;
        m_file = ts::ServedFile::fromBytes(original, "application/octet-stream");
        m_file.etag = c.etag;
        m_file.lastModified = c.lastModified;
        m_file.sha256.clear();
        m_shape = [&c](int number, const ts::RecordedRequest& request, ts::FakeReply reply) {
            if (number == 1) {
                return reply.cutAfterBytes(12 * kMiB);
            }
            ts::ServedFile second = ts::ServedFile::fromBytes(c.second, "application/octet-stream");
            second.etag = c.secondEtag;
            second.lastModified = c.lastModified;
            second.sha256.clear();
            return ts::fileReply(request, second);
        };
        const QString name = QString::fromLatin1(c.name);
        const std::optional<QString> id = enqueue(QStringLiteral("/file.bin"), name);
        ASSERT_TRUE(id);
        ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
        EXPECT_EQ(downloaded(name), c.second);
        const QList<ts::RecordedRequest> requests = m_server.requestsTo(u"/file.bin");
        ASSERT_EQ(requests.size(), 2);
        // From the bytes written before the cut, which came after the first commit.
        const QByteArray range = requests[1].header("Range");
        if (c.expectedIfRange.isEmpty()) {
            EXPECT_EQ(range, "");
        } else {
            ASSERT_TRUE(range.startsWith("bytes=") && range.endsWith('-')) << range.toStdString();
            const qint64 from = range.mid(6).chopped(1).toLongLong();
            EXPECT_GT(from, 8 * kMiB);
            EXPECT_LE(from, 12 * kMiB);
        }
        EXPECT_EQ(requests[1].header("If-Range"), c.expectedIfRange);
    }
}

TEST_F(DownloadTest, AnAnswerThatDoesNotFitTheRangeAskedStartsAgainFromTheFirstByte)
{
    m_shape = [this](int number, const ts::RecordedRequest& request, ts::FakeReply reply) {
        if (number == 1) {
            return reply.cutAfterBytes(9 * kMiB);
        }
        if (number == 2) {
            // A part that starts one MiB before the byte asked for.
            const qint64 asked = request.header("Range").mid(6).chopped(1).toLongLong();
            ts::RecordedRequest earlier = request;
            earlier.headers = {{"Range", "bytes=" + QByteArray::number(asked - kMiB) + '-'}};
            return ts::fileReply(earlier, m_file);
        }
        return reply;
    };
    const std::optional<QString> id = enqueue();
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
    EXPECT_EQ(downloaded(), m_file.read(0, m_file.size));
    const QList<QByteArray> ranges = rangesAsked();
    ASSERT_EQ(ranges.size(), 3);
    EXPECT_TRUE(ranges[1].startsWith("bytes=")) << ranges[1].toStdString();
    EXPECT_EQ(ranges[2], "");
}

TEST_F(DownloadTest, ATaskInterruptedByTheEndOfTheManagerGoesOnAtTheNextStart)
{
    m_shape = [](int, const ts::RecordedRequest&, ts::FakeReply reply) { return reply.throttledTo(40 * kMiB); };
    const std::optional<QString> id = enqueue();
    ASSERT_TRUE(ts::waitFor([&] { return task(*id)->resume.committedLength() >= 8 * kMiB; }, std::chrono::seconds(20)));
    m_manager.reset();
    const os::DownloadTask kept = *os::TaskDatabase::open(options().databasePath)->find(*id);
    EXPECT_EQ(kept.status, DownloadTaskStatus::running);
    EXPECT_EQ(QFileInfo(kept.partPath()).size(), kept.resume.committedLength());

    m_shape = {};
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
    EXPECT_EQ(downloaded(), m_file.read(0, m_file.size));
    EXPECT_EQ(rangesAsked().last(), "bytes=" + QByteArray::number(kept.resume.committedLength()) + '-');
}

TEST_F(DownloadTest, APartFileWithEveryByteIsFinishedOnTheServers416)
{
    m_shape = [](int number, const ts::RecordedRequest&, ts::FakeReply reply) {
        return number == 1 ? reply.throttledTo(40 * kMiB) : reply;
    };
    const std::optional<QString> id = enqueue();
    ASSERT_TRUE(ts::waitFor([&] { return task(*id)->resume.committedLength() >= 8 * kMiB; }, std::chrono::seconds(20)));
    m_manager.reset();
    // As if the last run had written every byte but stopped before the rename.
    {
        const std::unique_ptr<os::TaskDatabase> table = os::TaskDatabase::open(options().databasePath);
        os::DownloadTask kept = *table->find(*id);
        const qint64 committed = kept.resume.committedLength();
        const QByteArray rest = m_file.read(committed, m_file.size - committed);
        QFile part(kept.partPath());
        ASSERT_TRUE(part.open(QIODevice::ReadWrite));
        ASSERT_TRUE(part.resize(committed) && part.seek(committed));
        ASSERT_EQ(part.write(rest), rest.size());
        part.close();
        kept.resume.chunks.append({m_file.size, QCryptographicHash::hash(rest, QCryptographicHash::Sha256)});
        ASSERT_TRUE(table->setResume(*id, kept.resume, 99));
    }
    m_server.clearRequests();

    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
    EXPECT_EQ(downloaded(), m_file.read(0, m_file.size));
    EXPECT_EQ(rangesAsked().last(), "bytes=" + QByteArray::number(m_file.size) + '-');
}

TEST_F(DownloadTest, ADigestThatDoesNotMatchFailsTheTaskAndRemovesItsPart)
{
    struct Case {
        const char* name;
        QByteArray header;
        QByteArray value;
    };
    const QByteArray other = QCryptographicHash::hash("other", QCryptographicHash::Sha256).toBase64();
    const QByteArray otherMd5 = QCryptographicHash::hash("other", QCryptographicHash::Md5).toBase64();
    for (const Case& c : {Case{"Repr-Digest", "Repr-Digest", "sha-256=:" + other + ':'},
                          Case{"Content-MD5", "Content-MD5", otherMd5}}) {
        SCOPED_TRACE(c.name);
        m_file.sha256.clear();
        m_shape = [&c](int, const ts::RecordedRequest&, ts::FakeReply reply) {
            return reply.withHeader(c.header, c.value);
        };
        const std::optional<QString> id = enqueue(QStringLiteral("/file.bin"), QString::fromLatin1(c.name));
        ASSERT_TRUE(reaches(*id, DownloadTaskStatus::failed));
        EXPECT_EQ(task(*id)->message, os::download_messages::digestMismatch());
        EXPECT_FALSE(QFileInfo::exists(task(*id)->partPath()));
        EXPECT_FALSE(QFileInfo::exists(task(*id)->filePath()));
    }
    // The right ones pass.
    m_file = ts::ServedFile::fromBytes(content(3 * kMiB), "application/octet-stream");
    const QByteArray md5 = QCryptographicHash::hash(m_file.read(0, m_file.size), QCryptographicHash::Md5).toBase64();
    m_shape = [md5](int, const ts::RecordedRequest&, ts::FakeReply reply) {
        return reply.withHeader("Content-MD5", md5);
    };
    const std::optional<QString> id = enqueue(QStringLiteral("/file.bin"), QStringLiteral("right.bin"));
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
}

TEST_F(DownloadTest, AFullDiskPausesTheTaskWithAMessageAndAResumeGoesOnFromItsLastCommit)
{
    // Too little room at the start.
    m_disk.freeBytes = [](const QString&) { return qint64(1024); };
    std::optional<QString> id = enqueue();
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::paused));
    EXPECT_EQ(task(*id)->message, os::download_messages::diskFull());
    m_manager.reset();

    // Room enough by the count, but the disk fills up at 10 MiB.
    m_disk = os::DownloadDisk::system();
    m_disk.write = [](int fd, const char* data, std::size_t size) -> ssize_t {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at + off_t(size) > 10 * kMiB) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    };
    ts::runTask(manager().resume(*id));
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::paused));
    const os::DownloadTask full = *task(*id);
    EXPECT_EQ(full.message, os::download_messages::diskFull());
    EXPECT_GE(full.resume.committedLength(), 8 * kMiB);
    EXPECT_LE(full.resume.committedLength(), 10 * kMiB);
    m_manager.reset();

    m_disk = os::DownloadDisk::system();
    ts::runTask(manager().resume(*id));
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
    EXPECT_EQ(downloaded(), m_file.read(0, m_file.size));
    EXPECT_EQ(rangesAsked().last(), "bytes=" + QByteArray::number(full.resume.committedLength()) + '-');
    EXPECT_TRUE(task(*id)->message.isEmpty());
}

TEST_F(DownloadTest, RefusalsFailTheTaskAndBusyOrLostServersAreTriedAgainThenPaused)
{
    struct Case {
        const char* name;
        std::function<ts::FakeReply(int number, ts::FakeReply reply)> answer;
        DownloadTaskStatus status;
        QString message;
    };
    const Case cases[] = {
        {"404", [](int, ts::FakeReply) { return ts::FakeReply::text("gone", 404); }, DownloadTaskStatus::failed,
         os::download_messages::refused(404)},
        {"403", [](int, ts::FakeReply) { return ts::FakeReply::text("no", 403); }, DownloadTaskStatus::failed,
         os::download_messages::refused(403)},
        {"503 twice",
         [](int number, ts::FakeReply reply) { return number <= 2 ? ts::FakeReply::text("busy", 503) : reply; },
         DownloadTaskStatus::complete, QString()},
        {"429 then 408",
         [](int number, ts::FakeReply reply) {
             return number == 1 ? ts::FakeReply::text("slow down", 429)
                                : (number == 2 ? ts::FakeReply::text("late", 408) : reply);
         },
         DownloadTaskStatus::complete, QString()},
        {"dropped always", [](int, ts::FakeReply) { return ts::FakeReply::drop(); }, DownloadTaskStatus::paused,
         os::download_messages::connectionLost()},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_fileRequests = 0;
        m_shape = [&c](int number, const ts::RecordedRequest&, ts::FakeReply reply) {
            return c.answer(number, std::move(reply));
        };
        const std::optional<QString> id = enqueue(QStringLiteral("/file.bin"), QString::number(++file));
        ASSERT_TRUE(reaches(*id, c.status));
        EXPECT_EQ(task(*id)->message, c.message);
    }
    // Paused after a first try and two retries (Qt may send one of them
    // again itself on a fresh connection).
    EXPECT_GE(m_fileRequests, 3);
}

TEST_F(DownloadTest, UnsafeAddressesHeadersAndNamesAreRefusedOrMadeSafe)
{
    m_shape = [](int, const ts::RecordedRequest&, ts::FakeReply reply) { return reply.throttledTo(40 * kMiB); };
    auto refused = [this](os::DownloadRequest request) {
        request.savedDir = folder();
        if (request.fileName.isEmpty()) {
            request.fileName = QStringLiteral("x.bin");
        }
        return !ts::runTask(manager().enqueue(std::move(request))).has_value();
    };
    EXPECT_TRUE(refused({.url = QStringLiteral("http://media.example/x.bin")}));
    EXPECT_TRUE(refused({.url = QStringLiteral("ftp://127.0.0.1/x.bin")}));
    EXPECT_TRUE(refused({.url = QStringLiteral("http://localhost/x.bin")}));
    const QString url = m_server.url(QStringLiteral("/file.bin")).toString();
    EXPECT_TRUE(refused({.url = url, .headers = {{"Referer", "a\r\nCookie: x"}}}));
    EXPECT_TRUE(refused({.url = url, .headers = {{"Range", "bytes=0-"}}}));
    EXPECT_TRUE(refused({.url = url, .headers = {{"Bad Name", "x"}}}));
    EXPECT_TRUE(manager().loadTasks().isEmpty());

    // A title with folders in it stays in the folder.
    const std::optional<QString> id = enqueue(QStringLiteral("/file.bin"), QStringLiteral("../../notes: 1?.pdf"));
    ASSERT_TRUE(id);
    EXPECT_EQ(task(*id)->filePath(), folder() + QStringLiteral("/notes_ 1_.pdf"));
    // Another unfinished task writing the same file is refused.
    EXPECT_TRUE(refused({.url = url, .fileName = QStringLiteral("notes: 1?.pdf")}));
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));

    // A redirect may not leave https or loopback.
    m_server.on("GET", QStringLiteral("/away"),
                ts::FakeReply::empty(302).withHeader("Location", "http://media.example/file.bin"));
    const std::optional<QString> away = enqueue(QStringLiteral("/away"), QStringLiteral("away.bin"));
    ASSERT_TRUE(reaches(*away, DownloadTaskStatus::failed));
    EXPECT_EQ(task(*away)->message, os::download_messages::redirectRefused());
    // One on loopback is followed.
    m_server.on("GET", QStringLiteral("/here"), ts::FakeReply::empty(302).withHeader("Location", "/file.bin"));
    const std::optional<QString> here = enqueue(QStringLiteral("/here"), QStringLiteral("here.bin"));
    ASSERT_TRUE(reaches(*here, DownloadTaskStatus::complete));
}

TEST_F(DownloadTest, PauseResumeAndRemoveWithOrWithoutTheFile)
{
    m_shape = [](int, const ts::RecordedRequest&, ts::FakeReply reply) { return reply.throttledTo(20 * kMiB); };
    const std::optional<QString> id = enqueue();
    ASSERT_TRUE(ts::waitFor([&] { return QFileInfo(task(*id)->partPath()).size() > 2 * kMiB; }));
    ts::runTask(manager().pause(*id));
    const os::DownloadTask paused = *task(*id);
    EXPECT_EQ(paused.status, DownloadTaskStatus::paused);
    // What was written before the pause is kept.
    EXPECT_GT(paused.resume.committedLength(), 2 * kMiB);
    EXPECT_EQ(QFileInfo(paused.partPath()).size(), paused.resume.committedLength());

    m_shape = {};
    ts::runTask(manager().resume(*id));
    ASSERT_TRUE(reaches(*id, DownloadTaskStatus::complete));
    EXPECT_EQ(downloaded(), m_file.read(0, m_file.size));
    EXPECT_EQ(rangesAsked().last(), "bytes=" + QByteArray::number(paused.resume.committedLength()) + '-');

    ts::runTask(manager().remove(*id, false));
    EXPECT_FALSE(task(*id));
    EXPECT_TRUE(QFileInfo::exists(paused.filePath()));
    const std::optional<QString> again = enqueue();
    ASSERT_TRUE(reaches(*again, DownloadTaskStatus::complete));
    ts::runTask(manager().remove(*again, true));
    EXPECT_FALSE(QFileInfo::exists(paused.filePath()));
    EXPECT_TRUE(manager().loadTasks().isEmpty());
}

TEST_F(DownloadTest, TheTwoFiltersListVideosAndPdfsAndABadRowIsSkipped)
{
    m_server.onPrefix("GET", QStringLiteral("/media/"), ts::FakeReply::text("x"));
    auto add = [this](const char* path, bool pdf) {
        return ts::runTask(manager().enqueue({.url = m_server.url(QString::fromLatin1(path)).toString(),
                                              .savedDir = folder(),
                                              .fileName = QString::fromLatin1(path).section(u'/', -1),
                                              .openFileFromNotification = pdf}));
    };
    const std::optional<QString> video = add("/media/lecture.mp4", false);
    const std::optional<QString> segment = add("/media/segment.ts", false);
    const std::optional<QString> pdf = add("/media/notes.pdf", true);
    ASSERT_TRUE(video && segment && pdf);
    auto ids = [](const QList<os::DownloadTask>& tasks) {
        QStringList list;
        for (const os::DownloadTask& task : tasks) {
            list.append(task.taskId);
        }
        return list;
    };
    EXPECT_EQ(ids(manager().loadTasks(os::TaskFilter::Videos)), QStringList{*video});
    EXPECT_EQ(ids(manager().loadTasks(os::TaskFilter::Pdfs)), QStringList{*pdf});

    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw-bad-row"));
    raw.setDatabaseName(options().databasePath);
    ASSERT_TRUE(raw.open());
    QSqlQuery insert(raw);
    ASSERT_TRUE(insert.exec(QStringLiteral("INSERT INTO task VALUES ('bad', 'https://x/y.mp4', 9, 0, 'y.mp4', '/tmp', "
                                           "'{}', 0, 0, '', -1, '', '', '[]')")));
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw-bad-row"));
    EXPECT_EQ(ids(manager().loadTasks()), (QStringList{*video, *segment, *pdf}));
}

} // namespace
