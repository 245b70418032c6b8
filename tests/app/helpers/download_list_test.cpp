#include "app/helpers/download_list.h"

#include "app/storage/local_repo_keys.h"
#include "app/storage/session_generation.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "toolkit/async/detach.h"

#include <stdexcept>

namespace {

namespace keys = local_repo_keys;

DownloadObject download(const char* id, const char* link, const char* type = "VIDEO")
{
    return {.id = QString::fromUtf8(id),
            .name = QStringLiteral("Item ") + QString::fromUtf8(id),
            .imageLink = QString(),
            .downloadLink = QString::fromUtf8(link),
            .type = QString::fromUtf8(type),
            .savedPath = QStringLiteral("/data/downloads/") + QString::fromUtf8(id),
            .courseWiseDownloadData = CourseWiseDownloadData::others()};
}

QStringList ids(const QMap<QString, DownloadObject>& records)
{
    QStringList list;
    for (const DownloadObject& record : records) {
        list.append(record.id);
    }
    list.sort();
    return list;
}

class DownloadListTest : public LocalRepoTest {};

TEST_F(DownloadListTest, DuplicatesAreRefusedByIdForVideosAndByLinkForPdfs)
{
    EXPECT_TRUE(DownloadList::notAlreadyDownloaded(QStringLiteral("v1"), QStringLiteral("VIDEO")));
    EXPECT_TRUE(DownloadList::getDownloadedVideosData().isEmpty());
    EXPECT_TRUE(ts::runTask(DownloadList::downloadVideo(download("v1", "https://m/v1.mp4"))));
    EXPECT_FALSE(ts::runTask(DownloadList::downloadVideo(download("v1", "https://m/other.mp4"))));
    EXPECT_EQ(ids(DownloadList::getDownloadedVideosData()), QStringList{QStringLiteral("v1")});
    EXPECT_FALSE(DownloadList::notAlreadyDownloaded(QStringLiteral("v1"), QStringLiteral("VIDEO")));

    ts::runTask(DownloadList::downloadPdf(download("p1", "https://m/p.pdf", "PDF")));
    // A new id with a stored link passes the id check and is then refused.
    EXPECT_TRUE(DownloadList::notAlreadyDownloaded(QStringLiteral("p2"), QStringLiteral("PDF")));
    ts::runTask(DownloadList::downloadPdf(download("p2", "https://m/p.pdf", "PDF")));
    EXPECT_EQ(ids(DownloadList::getDownloadedpdfData()), QStringList{QStringLiteral("p1")});
    // Written in the records' own form.
    EXPECT_TRUE(LocalRepo().getDownloadedPdfs()->startsWith(uR"([{"id":"p1","name":"Item p1","imageLink":"")"));
}

TEST_F(DownloadListTest, ChangesStartedTogetherAreAllKept)
{
    for (const char* id : {"a", "b", "c", "d"}) {
        EXPECT_TRUE(ts::runTask(DownloadList::downloadVideo(download(id, id))));
    }
    // Started without waiting for each other, as a list's cleanup starts them.
    tk::detach(DownloadList::removeVideo(QStringLiteral("a")));
    tk::detach(DownloadList::removeVideo(QStringLiteral("c")));
    tk::detach([]() -> QCoro::Task<> { (void)co_await DownloadList::downloadVideo(download("e", "e")); }());
    tk::detach([]() -> QCoro::Task<> { (void)co_await updateLocalData(download("x", "b")); }());
    ASSERT_TRUE(ts::waitFor([] { return DownloadList::getDownloadedVideosData().size() == 3; }));
    const QMap<QString, DownloadObject> records = DownloadList::getDownloadedVideosData();
    EXPECT_EQ(ids(records), (QStringList{QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("e")}));
    EXPECT_EQ(records.value(QStringLiteral("b")).progress, 100);
    // Every record with the id goes, and of two with one link the later wins.
    (void)LocalRepo::writeRecords(keys::kDownloadVideoList,
                                  QList<DownloadObject>{download("b", "b"), download("b", "b2"), download("f", "b")});
    ts::runTask(DownloadList::removeVideo(QStringLiteral("b")));
    EXPECT_EQ(DownloadList::getDownloadedVideosData().value(QStringLiteral("b")).id, QStringLiteral("f"));
}

TEST_F(DownloadListTest, MarkingCompleteTakesThePlaylistUnlessBlankAndNeedsTheStoredRecord)
{
    EXPECT_THROW(ts::runTask(updateLocalData(download("v1", "https://m/v1.zip"))), std::logic_error);
    EXPECT_THROW(ts::runTask(DownloadList::removePdf(QStringLiteral("p1"))), std::logic_error);
    ASSERT_TRUE(ts::runTask(DownloadList::downloadVideo(download("v1", "https://m/v1.zip"))));
    DownloadObject finished = download("v1", "https://m/v1.zip");
    finished.m3u8Path = QStringLiteral("  ");
    EXPECT_TRUE(ts::runTask(updateLocalData(finished)));
    DownloadObject stored = DownloadList::getDownloadedVideosData().value(QStringLiteral("https://m/v1.zip"));
    EXPECT_EQ(stored.progress, 100);
    EXPECT_EQ(stored.m3u8Path, std::nullopt);
    finished.m3u8Path = QStringLiteral("/data/downloads/v1/index.m3u8");
    EXPECT_TRUE(ts::runTask(updateLocalData(finished)));
    stored = DownloadList::getDownloadedVideosData().value(QStringLiteral("https://m/v1.zip"));
    EXPECT_EQ(stored.m3u8Path, finished.m3u8Path);
    EXPECT_THROW(ts::runTask(updateLocalData(download("v2", "https://m/v2.zip"))), std::logic_error);
}

TEST_F(DownloadListTest, AnUnreadableListFailsWithTheKeyAndTheElement)
{
    (void)LocalRepo().setDownloadedVideos(QStringLiteral(R"([{"id":"v1"}])"));
    try {
        (void)DownloadList::getDownloadedVideosData();
        FAIL() << "read an unreadable list";
    } catch (const tk::FormatError& error) {
        EXPECT_EQ(error.path(), "downloadVideoList[0].name");
    }
    EXPECT_THROW((void)ts::runTask(DownloadList::downloadVideo(download("v2", "v2"))), tk::FormatError);
    // Nothing was written over it.
    EXPECT_EQ(*LocalRepo().getDownloadedVideos(), QStringLiteral(R"([{"id":"v1"}])"));
}

TEST_F(DownloadListTest, TheFirstListsFormReadsAndIsRewrittenInTheRecordsForm)
{
    (void)LocalRepo().setDownloadedVideos(QStringLiteral(
        R"([{"courseWiseDownloadData":{"name":"Others","thumbnail":"","type":"others"},"downloadLink":"https://m/v1.mp4",)"
        R"("id":"v1","imageLink":"","name":"Item v1","progress":0,"savedPath":"/data/downloads/v1","type":"VIDEO",)"
        R"("zelVersion":""}])"));
    EXPECT_EQ(ids(DownloadList::getDownloadedVideosData()), QStringList{QStringLiteral("v1")});
    ASSERT_TRUE(ts::runTask(DownloadList::downloadVideo(download("v2", "https://m/v2.mp4"))));
    EXPECT_TRUE(LocalRepo().getDownloadedVideos()->startsWith(uR"([{"id":"v1","name":"Item v1")"));
    EXPECT_TRUE(LocalRepo().getDownloadedVideos()->contains(u"\"progress\":\"0\""));
}

TEST_F(DownloadListTest, AChangeWhoseTurnComesAfterASignOutWritesNothing)
{
    auto held = std::make_shared<std::optional<LocalRepo::Turn>>();
    tk::detach([](std::shared_ptr<std::optional<LocalRepo::Turn>> held) -> QCoro::Task<> {
        held->emplace(co_await LocalRepo::takeTurn(keys::kDownloadVideoList));
    }(held));
    ASSERT_TRUE(held->has_value());
    std::optional<bool> added;
    tk::detach([](std::optional<bool>* added) -> QCoro::Task<> {
        *added = co_await DownloadList::downloadVideo(download("v1", "v1"));
    }(&added));
    // A sign-out that drops the downloads, while the change waits.
    SessionGeneration::raise();
    ASSERT_TRUE(saved(LocalRepo().clearData(true)));
    held->reset();
    ASSERT_TRUE(ts::waitFor([&] { return added.has_value(); }));
    EXPECT_FALSE(*added);
    EXPECT_FALSE(LocalRepo::hasKey(keys::kDownloadVideoList));
}

} // namespace
