// download_probe DATABASE FOLDER ORIGIN SIZE...: downloads one generated file
// of each SIZE from the platform at ORIGIN into FOLDER, at the platform's
// throttled pace, with the task table at DATABASE. A run that finds the
// tasks already there goes on with them, as the app does after a kill.
// Exits 0 once every file is complete, 1 when one fails or pauses.

#include "platform/downloader/download_manager.h"
#include "toolkit/async/detach.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

QCoro::Task<> enqueueAll(os::DownloadManager& manager, QString folder, QString origin, QStringList sizes)
{
    for (const QString& size : std::as_const(sizes)) {
        os::DownloadRequest request{.url = origin + QStringLiteral("/media/generated/") + size +
                                           QStringLiteral(".bin?lindmar_fault=throttle"),
                                    .savedDir = folder,
                                    .fileName = size + QStringLiteral(".bin")};
        if (!co_await manager.enqueue(std::move(request))) {
            std::fprintf(stderr, "download_probe: %s not enqueued\n", qUtf8Printable(size));
            QCoreApplication::exit(1);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: download_probe DATABASE FOLDER ORIGIN SIZE...\n");
        return 2;
    }
    os::DownloadManager manager({.databasePath = arguments[1]});
    if (manager.loadTasks().isEmpty())
        tk::detach(enqueueAll(manager, arguments[2], arguments[3], arguments.mid(4)));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [&manager, count = arguments.size() - 4] {
        const QList<os::DownloadTask> tasks = manager.loadTasks();
        int complete = 0;
        for (const os::DownloadTask& task : tasks) {
            if (task.status == os::DownloadTaskStatus::failed || task.status == os::DownloadTaskStatus::paused) {
                std::fprintf(stderr, "download_probe: %s stopped: %s\n", qUtf8Printable(task.filename),
                             qUtf8Printable(task.message));
                QCoreApplication::exit(1);
            }
            complete += task.status == os::DownloadTaskStatus::complete ? 1 : 0;
        }
        if (complete == count)
            QCoreApplication::exit(0);
    });
    poll.start(50);
    return QCoreApplication::exec();
}
