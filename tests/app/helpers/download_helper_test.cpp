#include "app/helpers/download_helper.h"

#include "app/config/flavor_config.h"
#include "app/helpers/download_list.h"
#include "config/build_settings.h"
#include "platform/os/download_directory.h"
#include "tests/app/helpers/fake_download_manager.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace {

using os::DownloadTaskStatus;
using ts::FakeReply;

QString downloads()
{
    return os::downloadDirectory();
}

bool writeFile(const QString& path, const QByteArray& content = "bytes")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DownloadHelperTest : public LocalRepoTest {
protected:
    void SetUp() override
    {
        LocalRepoTest::SetUp();
        // No remote configuration: the media Referer is the build setting's.
        FlavorConfig::create({}).remoteAppConfig.reset();
        QDir(downloads()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(downloads()));
    }
    void TearDown() override
    {
        QDir(downloads()).removeRecursively();
        LocalRepoTest::TearDown();
    }

    // A task of the fake manager with its file in the download folder.
    os::DownloadTask& addTask(const QString& id, const QString& url, DownloadTaskStatus status, int progress,
                              bool pdf = false)
    {
        fake.manager->tasks.append({.taskId = id,
                                    .url = url,
                                    .filename = id + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".mp4")),
                                    .savedDir = downloads(),
                                    .status = status,
                                    .progress = progress,
                                    .openFileFromNotification = pdf});
        EXPECT_TRUE(writeFile(fake.manager->tasks.last().filePath()));
        return fake.manager->tasks.last();
    }

    static DownloadObject record(const QString& id, const QString& link, const char* type = "VIDEO")
    {
        return {.id = id,
                .name = QStringLiteral("Item ") + id,
                .downloadLink = link,
                .type = QString::fromLatin1(type),
                .savedPath = downloads() + u'/' + id,
                .courseWiseDownloadData = CourseWiseDownloadData::others()};
    }

    fixture::FakeDownloads fake;
};

TEST_F(DownloadHelperTest, ExtensionsComeFromTheLastPathSegment)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"https://m.example/v/clip.final.mp4", "mp4"},
        {"https://m.example/v/index", "index"},
        {"https://m.example", ""},
        {"https://m.example/v/a.pdf?name=b.doc", "pdf"},
        {"https://m.example/v/photo.jpeg#x.y", "jpeg"},
        {"https://m.example/dir/", ""},
    };
    for (const auto& [url, extension] : cases)
        EXPECT_EQ(DownloadHelper::getExtensionFromUrl(QString::fromLatin1(url)), QString::fromLatin1(extension)) << url;
}

// Enqueued into the download folder with the media Referer; the record's
// path is the one the file will have, whatever the manager answers.
TEST_F(DownloadHelperTest, DownloadsAreEnqueuedWithTheRefererUnderNamesOfTheirOwn)
{
    const QString title = QStringLiteral("Lecture: 1");
    const QString first = ts::runTask(DownloadHelper::downloadVideo(title, QStringLiteral("https://m.example/a.mp4")));
    const QString second = ts::runTask(DownloadHelper::downloadVideo(title, QStringLiteral("https://m.example/b.mp4")));
    fake.manager->refuseEnqueues = true;
    const QString pdf = ts::runTask(DownloadHelper::downloadPDF(title, QStringLiteral("https://m.example/n.pdf")));

    ASSERT_EQ(fake.manager->enqueued.size(), 3);
    EXPECT_NE(first, second) << "two items of one title share no file";
    const os::DownloadHeaders referer = {{"Referer", QByteArray(settings::kDefaultMediaReferer)}};
    const QList<std::pair<QString, bool>> expected = {{first, false}, {second, false}, {pdf, true}};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const os::DownloadRequest& request = fake.manager->enqueued[i];
        SCOPED_TRACE(request.url.toStdString());
        EXPECT_EQ(request.savedDir + u'/' + request.fileName, expected[i].first);
        EXPECT_EQ(request.openFileFromNotification, expected[i].second);
        EXPECT_EQ(request.headers, referer);
        EXPECT_EQ(QFileInfo(expected[i].first).absolutePath(), QFileInfo(downloads()).absoluteFilePath());
    }
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(u"Lecture_ 1-")) << first.toStdString();
    EXPECT_TRUE(first.endsWith(u".mp4"));
    EXPECT_TRUE(pdf.endsWith(u".pdf"));
    EXPECT_EQ(QFileInfo(first).fileName().size(), QStringLiteral("Lecture_ 1-12345678.mp4").size());
}

// Every task of a list's query is joined with its record by URL; what has
// no record, failed or is marked failed goes with its file, a finished one is
// marked complete, and a finished package waits for its unpacking.
TEST_F(DownloadHelperTest, TheListsJoinTasksWithRecordsAndCleanUpTheRest)
{
    const auto link = [](const char* name) -> QString {
        return QStringLiteral("https://m.example/") + QString::fromLatin1(name);
    };
    addTask(QStringLiteral("orphan"), link("orphan.mp4"), DownloadTaskStatus::complete, 100);
    addTask(QStringLiteral("failed"), link("failed.mp4"), DownloadTaskStatus::failed, 40);
    addTask(QStringLiteral("complete"), link("complete.mp4"), DownloadTaskStatus::complete, 100);
    addTask(QStringLiteral("marked-failed"), link("marked.mp4"), DownloadTaskStatus::running, 30);
    addTask(QStringLiteral("running"), link("running.mp4"), DownloadTaskStatus::running, 30);
    addTask(QStringLiteral("package"), link("package.zip"), DownloadTaskStatus::complete, 100);
    addTask(QStringLiteral("segment"), link("part.ts"), DownloadTaskStatus::running, 30);
    addTask(QStringLiteral("pdf-complete"), link("notes.pdf"), DownloadTaskStatus::running, 100, true);
    addTask(QStringLiteral("pdf-orphan"), link("other.pdf"), DownloadTaskStatus::complete, 100, true);
    const std::vector<std::pair<const char*, const char*>> records = {{"failed", "failed.mp4"},
                                                                      {"complete", "complete.mp4"},
                                                                      {"marked-failed", "marked.mp4"},
                                                                      {"running", "running.mp4"},
                                                                      {"package", "package.zip"}};
    for (const auto& [id, file] : records)
        ASSERT_TRUE(ts::runTask(DownloadList::downloadVideo(record(QString::fromLatin1(id), link(file)))));
    ts::runTask(DownloadList::downloadPdf(record(QStringLiteral("pdf-complete"), link("notes.pdf"), "PDF")));
    const LocalRepo repo;
    (void)repo.markDownloadAsComplete(QStringLiteral("complete"));
    (void)repo.markDownloadAsFailed(QStringLiteral("marked-failed"));

    const QMap<QString, CombinedDownloadData> videos = ts::runTask(DownloadHelper::createVideoListForBuild(nullptr));
    const QMap<QString, CombinedDownloadData> pdfs = ts::runTask(DownloadHelper::createPdfListForBuild(nullptr));
    ASSERT_TRUE(ts::waitFor([&] { return DownloadList::getDownloadedVideosData().size() == 3; }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));

    // Rows are made for every joined task, also for those being removed.
    EXPECT_EQ(videos.keys(), (QStringList{link("complete.mp4"), link("failed.mp4"), link("marked.mp4"),
                                          link("package.zip"), link("running.mp4")}));
    EXPECT_TRUE(videos.value(link("complete.mp4")).done);
    EXPECT_FALSE(videos.value(link("running.mp4")).done);
    EXPECT_EQ(pdfs.keys(), QStringList{link("notes.pdf")});

    QStringList removed = fake.manager->removed;
    removed.sort();
    EXPECT_EQ(removed, (QStringList{"failed with its file", "marked-failed with its file", "orphan with its file",
                                    "pdf-orphan with its file"}));
    for (const char* gone : {"orphan.mp4", "failed.mp4", "marked-failed.mp4", "pdf-orphan.pdf"})
        EXPECT_FALSE(QFile::exists(downloads() + u'/' + QString::fromLatin1(gone))) << gone;
    EXPECT_TRUE(QFile::exists(downloads() + QStringLiteral("/complete.mp4")));

    const QMap<QString, DownloadObject> kept = DownloadList::getDownloadedVideosData();
    EXPECT_EQ(kept.value(link("complete.mp4")).progress, 100);
    EXPECT_EQ(kept.value(link("running.mp4")).progress, 0);
    EXPECT_EQ(kept.value(link("package.zip")).progress, 0) << "the package's unpacking marks it, not completion";
    EXPECT_EQ(DownloadList::getDownloadedpdfData().value(link("notes.pdf")).progress, 100);
    EXPECT_EQ(fake.reloads->asked, (QStringList{"reload videos", "reload videos"}));

    // A list that does not read fails the build.
    (void)repo.setDownloadedVideos(QStringLiteral("{not a list"));
    EXPECT_ANY_THROW(ts::runTask(DownloadHelper::createVideoListForBuild(nullptr)));
}

TEST_F(DownloadHelperTest, DeletingAnOfflinePackageRemovesOnlyItsOwnFolder)
{
    QTemporaryDir outside;
    const QString canary = outside.filePath(QStringLiteral("canary"));
    const QString homeCanary = downloads() + QStringLiteral("/canary");
    ASSERT_TRUE(writeFile(canary));
    ASSERT_TRUE(writeFile(homeCanary));
    ASSERT_TRUE(writeFile(downloads() + QStringLiteral("/zel/7/sub/index.m3u8")));
    ASSERT_TRUE(QFile::link(outside.path(), downloads() + QStringLiteral("/zel/linked")));

    struct Case {
        const char* id;
        bool removes;
    };
    for (const Case& c :
         {Case{"linked", false}, Case{"..", false}, Case{"../..", false}, Case{"", false}, Case{"7", true}}) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        const QString url = QStringLiteral("https://m.example/p") + id + QStringLiteral(".zip");
        const os::DownloadTask task = addTask(QStringLiteral("t") + id, url, DownloadTaskStatus::complete, 100);
        ASSERT_TRUE(ts::runTask(DownloadList::downloadVideo(record(id, url))));
        ts::runTask(DownloadHelper::onDeleteDownloadButtonPressed(nullptr, record(id, url), task, true));
        EXPECT_TRUE(ts::waitFor([&] { return DownloadList::notAlreadyDownloaded(id, QStringLiteral("VIDEO")); }));
        EXPECT_FALSE(QFile::exists(task.filePath()));
        EXPECT_EQ(QFileInfo::exists(downloads() + QStringLiteral("/zel/7")), !c.removes);
        EXPECT_TRUE(QFile::exists(canary));
        EXPECT_TRUE(QFile::exists(homeCanary));
    }
    EXPECT_TRUE(QDir(downloads() + QStringLiteral("/zel")).exists());
}

TEST_F(DownloadHelperTest, ClearingDropsEveryTaskFileAndPackageOnlyWhenAsked)
{
    const os::DownloadTask video =
        addTask(QStringLiteral("v"), QStringLiteral("https://m.example/v.mp4"), DownloadTaskStatus::complete, 100);
    const os::DownloadTask running =
        addTask(QStringLiteral("r"), QStringLiteral("https://m.example/r.mp4"), DownloadTaskStatus::running, 30);
    ASSERT_TRUE(writeFile(running.partPath()));
    ASSERT_TRUE(writeFile(downloads() + QStringLiteral("/zel/7/index.m3u8")));

    ts::runTask(DownloadHelper::clearDownloads(false));
    EXPECT_EQ(fake.manager->tasks.size(), 2);
    EXPECT_TRUE(QFile::exists(video.filePath()));
    EXPECT_TRUE(QFile::exists(running.partPath()));

    ts::runTask(DownloadHelper::clearDownloads(true));
    EXPECT_TRUE(fake.manager->tasks.isEmpty());
    EXPECT_EQ(fake.manager->removed, (QStringList{"v with its file", "r with its file"}));
    EXPECT_TRUE(QDir(downloads()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

class ExportServiceTest : public DownloadHelperTest {
protected:
    // Answers with `path` and keeps the suggested name.
    DownloadHelper::SavePathChooser chooser(const QString& path)
    {
        return [this, path](const QWidget*, const QString& suggested) {
            m_suggested.append(suggested);
            return path;
        };
    }

    QString exportTo(const QString& path, const QString& url, DownloadHelper::ExportSources sources = {},
                     DownloadContentType type = DownloadContentType::pdf)
    {
        return ts::runTask(DownloadHelper::exportToDevice(nullptr, QStringLiteral("Notes: (1)"), type, url,
                                                          std::move(sources), chooser(path)));
    }

    ts::FakeHttpServer server;
    QTemporaryDir folder;
    QStringList m_suggested;
};

// The first source with content is written: the cached file, else the
// bytes, else the URL fetched with the media Referer.
TEST_F(ExportServiceTest, TheFirstSourceWithContentIsWrittenAtTheChosenPlace)
{
    server.on("GET", "/files/notes.pdf", FakeReply::text("from the url"));
    const QString url = server.url(QStringLiteral("files/notes.pdf")).toString();
    const QString cached = folder.filePath(QStringLiteral("cached.pdf"));
    ASSERT_TRUE(writeFile(cached, "from the cache"));
    const QString deleted = folder.filePath(QStringLiteral("deleted.pdf"));
    struct Case {
        const char* name;
        DownloadHelper::ExportSources sources;
        QByteArray written;
    };
    const std::vector<Case> cases = {
        {"cached file", {cached, QByteArray("from the bytes")}, "from the cache"},
        {"deleted cached file", {deleted, QByteArray("from the bytes")}, "from the bytes"},
        {"empty bytes", {deleted, QByteArray()}, "from the url"},
        {"no source but the url", {}, "from the url"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = folder.filePath(QStringLiteral("out/") + QString::fromLatin1(c.name) + u".pdf");
        EXPECT_EQ(exportTo(target, url, c.sources), target);
        EXPECT_EQ(contentOf(target), c.written);
    }
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests().front().header("Referer"), QByteArray(settings::kDefaultMediaReferer));
    EXPECT_EQ(m_suggested.front(), QStringLiteral("Notes   1 .pdf"));
}

TEST_F(ExportServiceTest, AFailedExportSaysWhyAndLeavesWhatWasThere)
{
    server.on("GET", "/files/missing.pdf", FakeReply::text("gone", 404));
    server.on("GET", "/files/cut.pdf", FakeReply::text(QByteArray(256 * 1024, 'x')).cutAfterBytes(1000));
    const QString target = folder.filePath(QStringLiteral("kept.pdf"));
    ASSERT_TRUE(writeFile(target, "the old file"));
    struct Case {
        const char* name;
        QString url;
        DownloadContentType type;
        QString message;
    };
    const std::vector<Case> cases = {
        {"404", server.url(QStringLiteral("files/missing.pdf")).toString(), DownloadContentType::pdf,
         QStringLiteral("ExportService: failed to download file. Status: 404")},
        {"no source", QString(), DownloadContentType::pdf,
         QStringLiteral("ExportService: no byte source provided (cachedFilePath, fileAsBytes, or url)")},
        {"others without url", QStringLiteral("  "), DownloadContentType::others,
         QStringLiteral("ExportService: URL required for DownloadContentType.others")},
        {"cut", server.url(QStringLiteral("files/cut.pdf")).toString(), DownloadContentType::pdf,
         QStringLiteral("ExportService: failed to download file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)exportTo(target, c.url, {}, c.type);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(c.message)) << error.what();
        }
        EXPECT_EQ(contentOf(target), "the old file");
    }
    EXPECT_EQ(m_suggested.size(), 3) << "the missing URL of others fails before the panel";
    const QString unwritable = folder.filePath(QStringLiteral("kept.pdf/inside.pdf"));
    EXPECT_THROW((void)exportTo(unwritable, QString(), {QString(), QByteArray("bytes")}), std::runtime_error);
}

TEST_F(ExportServiceTest, ADismissedPanelFetchesAndWritesNothing)
{
    server.on("GET", "/files/photo.jpeg", FakeReply::text("picture"));
    const QString url = server.url(QStringLiteral("files/photo.jpeg")).toString();
    EXPECT_THROW((void)exportTo(QString(), url, {}, DownloadContentType::others), UserCancelledExportException);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(m_suggested, QStringList{QStringLiteral("Notes   1 .jpeg")});
    EXPECT_EQ(ExportService::fileTypeGroup(m_suggested.front()), QStringLiteral("JPEG (*.jpeg)"));
    EXPECT_STREQ(UserCancelledExportException().what(),
                 "UserCancelledExportException: user dismissed the Save-As dialog");
    const QString video = folder.filePath(QStringLiteral("clip.mp4"));
    EXPECT_EQ(exportTo(video, url, {}, DownloadContentType::video), video);
    EXPECT_TRUE(m_suggested.last().endsWith(u".mp4"));
}

} // namespace
