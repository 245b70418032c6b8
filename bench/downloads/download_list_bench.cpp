// The downloads screen's video list: createVideoListForBuild over 1,000
// complete tasks, each joined with its stored record (so no cleanup runs),
// against the same task query on the same table and the same stored list
// parsed into a map by URL. Both sides read and parse the same bytes; ours
// adds the join and each task's completion mark. Run by hand; the last lines
// are "ratio: <ours / bare>" and its target (at most 2).

#include "app/helpers/download_helper.h"
#include "app/helpers/download_list.h"
#include "app/helpers/download_task_manager.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "bench/best_of.h"
#include "bench/ratio_report.h"
#include "platform/downloader/task_database.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <cstdio>

namespace {

constexpr int kDownloads = 1000;
constexpr int kRounds = 20;

QString downloadUrl(int i)
{
    return QStringLiteral("https://media.example/videos/lecture-") + QString::number(i) + QStringLiteral(".mp4");
}

// The tasks, complete, written straight into the table the manager opens.
bool fillTaskTable(const QString& path, const QString& folder)
{
    const std::unique_ptr<os::TaskDatabase> database = os::TaskDatabase::open(path);
    const LocalRepo repo;
    for (int i = 0; i < kDownloads; ++i) {
        const QString taskId = QStringLiteral("task-") + QString::number(i);
        const os::DownloadTask task{.taskId = taskId,
                                    .url = downloadUrl(i),
                                    .filename = QStringLiteral("lecture-") + QString::number(i) + u".mp4",
                                    .savedDir = folder,
                                    .status = os::DownloadTaskStatus::complete,
                                    .progress = 100};
        if (!database->insert(task))
            return false;
        (void)repo.markDownloadAsComplete(taskId);
    }
    return true;
}

// The records, complete, as the download list stores them.
void fillRecords(const QString& folder)
{
    tk::Json list = tk::Json::array();
    for (int i = 0; i < kDownloads; ++i) {
        DownloadObject record{.id = QString::number(9000 + i),
                              .name = QStringLiteral("Lecture ") + QString::number(i),
                              .imageLink = QStringLiteral("https://media.example/thumbnails/") + QString::number(i),
                              .downloadLink = downloadUrl(i),
                              .type = QStringLiteral("VIDEO"),
                              .savedPath = folder + QStringLiteral("/lecture-") + QString::number(i) + u".mp4",
                              .progress = 100,
                              .courseWiseDownloadData = CourseWiseDownloadData::others()};
        list.push_back(record.toJson());
    }
    (void)LocalRepo().setDownloadedVideos(QString::fromStdString(list.dump()));
}

} // namespace

int main(int argc, char* argv[])
{
    tk::prepareApplication();
    QCoreApplication application(argc, argv);
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.download-list-bench-XXXXXX"));
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    const QString tasks = folder.filePath(QStringLiteral("downloads.sqlite"));
    if (!fillTaskTable(tasks, folder.path())) {
        std::fprintf(stderr, "the task table could not be filled\n");
        return 1;
    }
    fillRecords(folder.path());
    DownloadTaskManager::setSharedForTesting(DownloadTaskManager::make({.databasePath = tasks}));
    DownloadTaskManager& manager = DownloadTaskManager::shared();

    qsizetype rows = 0;
    qsizetype bareRows = 0;
    const auto [ours, bare] = warmedBestOfInTurn(
        kRounds,
        [&] {
            return bestOf(1, [&] { rows = QCoro::waitFor(DownloadHelper::createVideoListForBuild(nullptr)).size(); });
        },
        [&] {
            return bestOf(1, [&] {
                const QList<os::DownloadTask> loaded = manager.loadTasks(os::TaskFilter::Videos);
                const QMap<QString, DownloadObject> records = DownloadList::getDownloadedVideosData();
                bareRows = std::min(loaded.size(), records.size());
            });
        });
    if (rows != kDownloads || bareRows != kDownloads) {
        std::fprintf(stderr, "the sides listed %lld and %lld of %d downloads\n", static_cast<long long>(rows),
                     static_cast<long long>(bareRows), kDownloads);
        return 1;
    }
    std::printf("ours: %.2f ms to build the video list of %d downloads (query, records, marks, join)\n", ours / 1e6,
                kDownloads);
    std::printf("bare: %.2f ms for the same task query and the same records parsed into a map\n", bare / 1e6);
    DownloadTaskManager::setSharedForTesting(nullptr);
    SharedStore::closeForTesting();
    printRatio(Ratio::of(double(ours), double(bare)), 2);
    return 0;
}
