#include "config/build_tree.h"
#include "platform/downloader/task_transfer.h"
#include "tests/support/platform_process.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr qint64 kMiB = 1024 * 1024;

// Kills in CI; LINDMAR_DOWNLOAD_KILLS=100 for a long run by hand.
int killCount()
{
    const int asked = qEnvironmentVariableIntValue("LINDMAR_DOWNLOAD_KILLS");
    return asked > 0 ? asked : 5;
}

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// The Repr-Digest the platform gives the file at `url`.
QByteArray promisedDigest(const QString& url)
{
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.head(QNetworkRequest(QUrl(url))));
    if (!ts::waitFor([&] { return reply->isFinished(); }, 60s))
        return {};
    static const QRegularExpression digest(QStringLiteral("sha-256=:([^:]+):"));
    const QRegularExpressionMatch match = digest.match(QString::fromLatin1(reply->rawHeader("Repr-Digest")));
    return match.hasMatch() ? QByteArray::fromBase64(match.captured(1).toLatin1()) : QByteArray();
}

// Where the first request for `path` after `from` in the platform's log
// starts: its Range's first byte, 0 without one; none when there is none.
std::optional<qint64> firstAskedAfter(const QByteArray& log, qsizetype from, const QString& path)
{
    const QByteArray request = "GET " + path.toUtf8() + ' ';
    for (const QByteArray& line : log.mid(from).split('\n')) {
        if (!line.startsWith(request))
            continue;
        const qsizetype range = line.indexOf(" range=bytes=");
        return range < 0 ? 0 : line.mid(range + 13).chopped(1).toLongLong();
    }
    return std::nullopt;
}

// A probe downloading from the platform is killed hard (SIGKILL, its own
// process group) at random points and started again on the same folders:
// every file ends whole, and after each kill the bytes asked for again are
// at most one chunk.
TEST(DownloadKillTest, DownloadsKilledHardResumeLosingAtMostAChunkAndEndWhole)
{
    const int kills = killCount();
    // Two files of different sizes, so the log tells their requests apart.
    const qint64 size = std::max<qint64>(48 * kMiB, kills * 4 * kMiB);
    const QStringList sizes = {QString::number(size), QString::number(size + 1)};
    ts::PlatformProcess platform(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
                                 {QStringLiteral("--throttle"), QString::number(24 * kMiB)},
                                 ts::PlatformProcess::Log::Keep);
    ASSERT_FALSE(platform.origin().isEmpty()) << "lindmar-platform did not start";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString database = home.filePath(QStringLiteral("data/downloads.sqlite"));
    const QString folder = home.filePath(QStringLiteral("downloads"));
    const QStringList probeArguments = QStringList{database, folder, platform.origin()} + sizes;
    auto pathOf = [&folder](const QString& file) -> QString { return folder + u'/' + file + QStringLiteral(".bin"); };
    auto bytesOnDisk = [&] {
        qint64 total = 0;
        for (const QString& file : sizes)
            total += QFileInfo(pathOf(file)).size() + QFileInfo(pathOf(file) + QStringLiteral(".part")).size();
        return total;
    };
    // A probe in a process group of its own, killed with it at the end.
    auto startProbe = [&] {
        auto probe = std::make_unique<QProcess>();
        probe->setProcessChannelMode(QProcess::ForwardedChannels);
        probe->setChildProcessModifier([] { (void)::setpgid(0, 0); });
        probe->start(build_tree::buildPath(QStringLiteral("bin/download_probe")), probeArguments);
        return std::shared_ptr<QProcess>(probe.release(), [](QProcess* process) {
            if (process->state() != QProcess::NotRunning)
                (void)::kill(-pid_t(process->processId()), SIGKILL);
            (void)process->waitForFinished(10000);
            delete process;
        });
    };

    const quint32 seed = QRandomGenerator::global()->generate();
    std::printf("kill points from seed %u\n", seed);
    QRandomGenerator random(seed);
    QList<qint64> points;
    for (int i = 0; i < kills; ++i)
        points.append(qint64(random.bounded(0.95) * double(2 * size)));
    std::sort(points.begin(), points.end());

    int killed = 0;
    std::shared_ptr<QProcess> probe = startProbe();
    ASSERT_TRUE(probe->waitForStarted(10000));
    for (const qint64 point : std::as_const(points)) {
        ASSERT_TRUE(
            ts::waitFor([&] { return bytesOnDisk() >= point || probe->state() == QProcess::NotRunning; }, 120s));
        if (probe->state() == QProcess::NotRunning)
            break;
        ASSERT_EQ(::kill(-pid_t(probe->processId()), SIGKILL), 0);
        ASSERT_TRUE(probe->waitForFinished(10000));
        EXPECT_EQ(probe->exitStatus(), QProcess::CrashExit);
        ++killed;
        // What the killed probe had written, against what the next run asks.
        const qsizetype logMark = platform.log().size();
        std::map<QString, qint64> written;
        for (const QString& file : sizes) {
            if (!QFileInfo::exists(pathOf(file)))
                written[file] = QFileInfo(pathOf(file) + QStringLiteral(".part")).size();
        }
        probe = startProbe();
        ASSERT_TRUE(probe->waitForStarted(10000));
        for (const auto& [file, bytes] : written) {
            const QString path = QStringLiteral("/media/generated/") + file + QStringLiteral(".bin");
            std::optional<qint64> asked;
            ASSERT_TRUE(
                ts::waitFor([&] { return (asked = firstAskedAfter(platform.log(), logMark, path)).has_value(); }, 30s))
                << "no request for " << file.toStdString() << " after kill " << killed;
            EXPECT_LE(*asked, bytes) << file.toStdString();
            EXPECT_LE(bytes - *asked, os::kChunkBytes) << "kill " << killed << " of " << file.toStdString();
        }
    }
    std::printf("%d kills\n", killed);
    EXPECT_GE(killed, 1);

    ASSERT_TRUE(probe->waitForFinished(300000));
    ASSERT_EQ(probe->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(probe->exitCode(), 0);
    for (const QString& file : sizes) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(QFileInfo::exists(pathOf(file) + QStringLiteral(".part")));
        EXPECT_EQ(QFileInfo(pathOf(file)).size(), file.toLongLong());
        EXPECT_EQ(sha256Of(pathOf(file)), promisedDigest(platform.origin() + QStringLiteral("/media/generated/") +
                                                         file + QStringLiteral(".bin")));
    }
}

} // namespace
