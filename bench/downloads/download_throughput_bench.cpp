// 1 GiB of lindmar-platform's generated file, downloaded by the download
// manager against curl -o into the same folder, in alternating rounds. Like
// with like: curl's time ends once this program has fsync'd and SHA-256
// hashed its file, ours at the rename after its own fsyncs, row commits and
// digest check. curl to /dev/null once shows whether the server is the
// limit. The last lines are "ratio: <ours / curl time>" and its target
// (1.11: at least 0.9 times curl's throughput).

#include "bench/best_of.h"
#include "bench/downloads/bench_platform.h"
#include "bench/downloads/download_run.h"
#include "bench/ratio_report.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kBytes = qint64(1) << 30;
constexpr int kRounds = 3;

double megabytesPerSecond(qint64 nanoseconds)
{
    return double(kBytes) / 1e6 / (double(nanoseconds) / 1e9);
}

// curl's download to `path`, or -1 when it fails or brings less.
qint64 curlInto(const QString& url, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-o"), path, url});
    if (!curl.waitForFinished(600'000) || curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0)
        return -1;
    if (path != u"/dev/null") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() != kBytes || ::fsync(file.handle()) != 0)
            return -1;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!hash.addData(&file) || hash.result().isEmpty())
            return -1;
    }
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::unique_ptr<ts::PlatformProcess> platform = startBenchPlatform();
    if (!platform)
        return 1;
    const QString url = generatedFileUrl(*platform, kBytes);
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.cache/lindmar-download-bench-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "no folder to download into\n");
        return 1;
    }
    // The server computes the file's digest when first asked.
    if (curlInto(url, QStringLiteral("/dev/null")) < 0) {
        std::fprintf(stderr, "curl could not download %s\n", qUtf8Printable(url));
        return 1;
    }
    const qint64 toNull = curlInto(url, QStringLiteral("/dev/null"));
    int round = 0;
    bool failed = false;
    auto ours = [&]() -> qint64 {
        const QString database = folder.filePath(QStringLiteral("tasks-%1.sqlite").arg(++round));
        os::DownloadManager manager({.databasePath = database});
        QElapsedTimer timer;
        timer.start();
        failed = failed || !downloadWithTheManager(manager, url, folder.path(), QStringLiteral("ours.bin"));
        const qint64 elapsed = timer.nsecsElapsed();
        (void)QFile::remove(folder.filePath(QStringLiteral("ours.bin")));
        return elapsed;
    };
    auto theirs = [&]() -> qint64 {
        const QString path = folder.filePath(QStringLiteral("curl.bin"));
        const qint64 elapsed = curlInto(url, path);
        failed = failed || elapsed <= 0;
        (void)QFile::remove(path);
        return elapsed;
    };
    const auto [oursBest, curlBest] = bestOfInTurn(kRounds, ours, theirs);
    if (failed || curlBest <= 0 || oursBest <= 0) {
        std::fprintf(stderr, "a download failed: no figure\n");
        return 1;
    }
    std::printf("download manager: %.0f MB/s\n", megabytesPerSecond(oursBest));
    std::printf("curl -o, fsync, SHA-256: %.0f MB/s\n", megabytesPerSecond(curlBest));
    std::printf("curl to /dev/null: %.0f MB/s\n", megabytesPerSecond(toNull));
    printRatio(Ratio::of(double(oursBest), double(curlBest)), 1.11);
    return 0;
}
