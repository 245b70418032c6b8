// The memory a 4 GiB download takes: lindmar-platform's generated file,
// downloaded once by the download manager, once exported from its URL to a
// chosen file (ExportService) and once by a bare QNetworkAccessManager GET
// with the same read buffer, read in 64 KiB pieces into a QFile, each in a
// child process of its own (this program started again with --child). Each
// child's growth is its peak VmRSS, sampled every 100 ms, over its VmRSS when
// idle. Flat memory is what the user sees, so the bound is absolute:
// "ratio: <the larger of ours' growths / 50 MB>", target 1.

#include "app/config/flavor_config.h"
#include "app/helpers/export_service.h"
#include "bench/downloads/bench_platform.h"
#include "bench/downloads/download_run.h"
#include "bench/ratio_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kBytes = qint64(4) << 30;
constexpr qint64 kBound = 50'000'000;
constexpr qint64 kPiece = 64 * 1024;

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// The bare side: one GET, read as it arrives.
bool downloadBare(const QString& url, const QString& path)
{
    QNetworkAccessManager network;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest{QUrl(url)}));
    reply->setReadBufferSize(os::TransferSettings{}.readBufferBytes);
    QByteArray piece(kPiece, Qt::Uninitialized);
    bool written = true;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        while (reply->bytesAvailable() > 0) {
            const qint64 got = reply->read(piece.data(), kPiece);
            written = written && got > 0 && file.write(piece.constData(), got) == got;
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    while (reply->bytesAvailable() > 0) {
        const qint64 got = reply->read(piece.data(), kPiece);
        written = written && got > 0 && file.write(piece.constData(), got) == got;
    }
    return written && reply->error() == QNetworkReply::NoError && file.size() == kBytes;
}

// The export of a URL to a chosen file, as the PDF viewer's and the
// certificate's export make it.
bool exportToFile(const QString& url, const QString& path)
{
    (void)FlavorConfig::create({});
    ExportService::SaveLocation choose = [path](const QString&) { return path; };
    try {
        (void)QCoro::waitFor(ExportService::exportToDevice(QString(), std::nullopt, QStringLiteral("export"),
                                                           DownloadContentType::others, url, std::move(choose)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the export failed: %s\n", error.what());
        return false;
    }
    return QFileInfo(path).size() == kBytes;
}

// In a child: downloads with `side` and prints its growth.
int runChild(const QString& side, const QString& url, const QString& folder)
{
    std::unique_ptr<os::DownloadManager> manager;
    if (side == u"ours")
        manager = std::make_unique<os::DownloadManager>(
            os::DownloadManagerOptions{.databasePath = folder + QStringLiteral("/tasks.sqlite")});
    const qint64 idle = residentBytes();
    qint64 peak = idle;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&peak] { peak = std::max(peak, residentBytes()); });
    sample.start(100);
    const QString path = folder + QStringLiteral("/") + side + QStringLiteral(".bin");
    const bool done = manager             ? downloadWithTheManager(*manager, url, folder, side + QStringLiteral(".bin"))
                      : side == u"export" ? exportToFile(url, path)
                                          : downloadBare(url, path);
    peak = std::max(peak, residentBytes());
    (void)QFile::remove(path);
    if (!done || idle <= 0)
        return 1;
    std::printf("growth: %lld\n", static_cast<long long>(peak - idle));
    return 0;
}

// A child's growth, or -1 when it failed.
qint64 childGrowth(const QString& side, const QString& url, const QString& folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), side, url, folder});
    if (!child.waitForFinished(1'800'000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    const QByteArray output = child.readAllStandardOutput();
    const qsizetype at = output.indexOf("growth: ");
    return at < 0 ? -1 : output.mid(at + 8).trimmed().toLongLong();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == u"--child")
        return runChild(arguments[2], arguments[3], arguments[4]);
    const std::unique_ptr<ts::PlatformProcess> platform = startBenchPlatform();
    if (!platform)
        return 1;
    const QString url = generatedFileUrl(*platform, kBytes);
    QTemporaryDir folder(QDir::homePath() + QStringLiteral("/.cache/lindmar-download-memory-XXXXXX"));
    if (!folder.isValid())
        return 1;
    const qint64 bare = childGrowth(QStringLiteral("bare"), url, folder.path());
    const qint64 ours = childGrowth(QStringLiteral("ours"), url, folder.path());
    const qint64 exported = childGrowth(QStringLiteral("export"), url, folder.path());
    if (bare < 0 || ours < 0 || exported < 0) {
        std::fprintf(stderr, "a download failed: no figure\n");
        return 1;
    }
    if (bare == 0) {
        std::fprintf(stderr, "benchmark failed: the bare side measured no growth, so it compares nothing\n");
        return 1;
    }
    std::printf("download manager: %.1f MB\n", double(ours) / 1e6);
    std::printf("export of the URL to a chosen file: %.1f MB\n", double(exported) / 1e6);
    std::printf("bare QNetworkAccessManager GET into a QFile: %.1f MB\n", double(bare) / 1e6);
    printRatio(Ratio::of(double(std::max(ours, exported)), double(kBound)), 1);
    return 0;
}
