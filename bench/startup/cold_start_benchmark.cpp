// How long Lindmar takes from its process start to the first painted frame
// of its splash page, next to a bare Qt window program, under the X display
// of $DISPLAY (Xvfb) with the API root on a loopback server. Each program
// starts five times with fresh data and settings folders; the medians are
// compared. A frame counts as painted once the centre of the window's
// initial frame is no longer the display's empty black. The last lines printed
// are "ratio: <Lindmar median / bare median>" and its target.
//
// With --local-platform, Lindmar runs against a lindmar-platform process
// instead and is timed to its first interactive screen: the page after the
// splash, told by its background (the splash's is white). The same runs also
// time its first splash frame, so the time between (the loading, the
// flavor's fixed splash wait after it and the page transition) shows apart.
//
// With --cached-dashboard, Lindmar starts offline (its roots on a closed
// loopback port) with its caches filled as an earlier online start leaves
// them, the demo student signed in, and is timed to its interactive
// dashboard, told by the dashboard's light grey below the home bar.

#include "bench/network/loopback_server.h"
#include "bench/ratio_report.h"
#include "bench/startup/filled_caches.h"
#include "toolkit/engine/application_setup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRuns = 5;
// Both programs open their window at this frame.
constexpr QRect kFrame(335, 390, 800, 600);

bool centrePainted(QScreen& screen)
{
    const QPoint centre = kFrame.center();
    const QImage sample = screen.grabWindow(0, centre.x() - 2, centre.y() - 2, 4, 4).toImage();
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x)
            if (qGray(sample.pixel(x, y)) > 16)
                return true;
    return false;
}

// Whether the window shows a page after the splash: its top-left corner has
// the pages' grey instead of the splash's white.
bool pastSplash(QScreen& screen)
{
    const QImage sample = screen.grabWindow(0, kFrame.x() + 8, kFrame.y() + 8, 1, 1).toImage();
    const int gray = qGray(sample.pixel(0, 0));
    return gray > 200 && gray < 250;
}

// Whether the window shows the dashboard: the left inset of its body, below
// the home bar and the greeting, has the dashboard's grey.
bool onDashboard(QScreen& screen)
{
    const QImage sample = screen.grabWindow(0, kFrame.x() + 4, kFrame.y() + 150, 1, 1).toImage();
    const int gray = qGray(sample.pixel(0, 0));
    return gray > 200 && gray < 250;
}

using FramePredicate = bool (*)(QScreen&);
using Prepare = void (*)(const QString& dataHome);

// Milliseconds from the start of `program` to its first painted frame (or
// the frame `ready` waits for); `firstFrame`, when given, gets the time to the
// first painted frame on the way.
double timeToFirstFrame(QScreen& screen, const QString& program, const QString& apiRoot,
                        FramePredicate ready = centrePainted, double* firstFrame = nullptr, Prepare prepare = nullptr)
{
    QTemporaryDir home;
    if (prepare)
        prepare(home.filePath(QStringLiteral("data")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("LINDMAR_API_ROOT"), apiRoot + QStringLiteral("api/"));
    environment.insert(QStringLiteral("LINDMAR_TEST_PASS_API_ROOT"), apiRoot + QStringLiteral("test-pass/"));
    environment.insert(QStringLiteral("LINDMAR_DATABASE_ROOT"), apiRoot + QStringLiteral("db/"));
    environment.insert(QStringLiteral("LINDMAR_IDENTITY_TOOLKIT_ROOT"), apiRoot + QStringLiteral("identitytoolkit/"));
    environment.insert(QStringLiteral("LINDMAR_SECURE_TOKEN_ROOT"), apiRoot + QStringLiteral("securetoken/"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));

    while (centrePainted(screen))
        QThread::msleep(20);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForStarted(10'000))
        throw std::runtime_error("cannot start " + program.toStdString());
    while (!ready(screen)) {
        if (timer.elapsed() > 60'000 || process.state() == QProcess::NotRunning)
            throw std::runtime_error(program.toStdString() + " painted nothing");
        if (firstFrame && *firstFrame < 0 && centrePainted(screen))
            *firstFrame = double(timer.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        QThread::usleep(500);
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    process.terminate();
    if (!process.waitForFinished(5'000)) {
        process.kill();
        process.waitForFinished(5'000);
    }
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->geometry().contains(kFrame))
        throw std::runtime_error("needs an X display of at least 1280x1024 in $DISPLAY");

    const bool localPlatform = QCoreApplication::arguments().contains(QStringLiteral("--local-platform"));
    const bool cachedDashboard = QCoreApplication::arguments().contains(QStringLiteral("--cached-dashboard"));
    const QString bin = QCoreApplication::applicationDirPath();
    LoopbackServer server(R"({"status":200,"message":"ok","data":{}})");
    // Offline: nothing listens on the discard port.
    QString root = cachedDashboard ? QStringLiteral("http://127.0.0.1:9/")
                                   : QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
    QProcess platform;
    if (localPlatform) {
        platform.start(bin + QStringLiteral("/lindmar-platform"), {});
        while (platform.waitForReadyRead(30'000)) {
            const QString line = QString::fromUtf8(platform.readLine());
            const qsizetype at = line.indexOf(QStringLiteral("http://"));
            if (at >= 0) {
                root = line.mid(at, line.indexOf(QLatin1Char(' '), at) - at);
                break;
            }
        }
        if (platform.state() != QProcess::Running)
            throw std::runtime_error("lindmar-platform did not start");
    }

    std::vector<double> lindmar;
    std::vector<double> splash;
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        double firstFrame = -1;
        const FramePredicate ready = cachedDashboard ? onDashboard : localPlatform ? pastSplash : centrePainted;
        lindmar.push_back(timeToFirstFrame(*screen, bin + QStringLiteral("/Lindmar"), root, ready, &firstFrame,
                                           cachedDashboard ? fillStartupCaches : nullptr));
        splash.push_back(firstFrame);
        bare.push_back(timeToFirstFrame(*screen, bin + QStringLiteral("/bare_window"), root));
    }
    platform.terminate();
    platform.waitForFinished(5'000);
    const double lindmarMedian = median(lindmar);
    const double bareMedian = median(bare);
    std::printf(cachedDashboard ? "Lindmar to its interactive cached dashboard, offline: %.1f ms (median of %d)\n"
                : localPlatform
                    ? "Lindmar to its first interactive screen on the local platform: %.1f ms (median of %d)\n"
                    : "Lindmar to its first splash frame: %.1f ms (median of %d)\n",
                lindmarMedian, kRuns);
    if (localPlatform || cachedDashboard) {
        const double splashMedian = median(splash);
        std::printf("  of which to its first splash frame: %.1f ms (median of %d); from there on (loading, the "
                    "flavor's splash wait, page transition): %.1f ms\n",
                    splashMedian, kRuns, lindmarMedian - splashMedian);
    }
    std::printf("bare Qt window to its first frame: %.1f ms (median of %d)\n", bareMedian, kRuns);
    if (cachedDashboard) {
        const double wait = flavorSplashWaitMs();
        std::printf("  the dashboard without the flavor's fixed splash wait of %.0f ms: %.1f ms (ratio %.3f)\n", wait,
                    lindmarMedian - wait, (lindmarMedian - wait) / bareMedian);
    }
    // The target is the first splash frame's; the later screens have none.
    if (localPlatform || cachedDashboard)
        printRatioLine(Ratio::of(lindmarMedian, bareMedian), 3);
    else
        printRatio(Ratio::of(lindmarMedian, bareMedian), 3, 3);
    return 0;
}
