// How long the native player view takes from its creation to its first drawn
// frame of a local 720p HLS stream, next to the mpv command-line player
// decoding the same stream to its first frame; neither opens a screen or a
// sound device. The view is made as the host makes it, through the plugin's
// platform-view factory, inside a shown 640x360 window. On the offscreen
// platform (the default here) it draws with libmpv's software renderer, so
// its first drawn frame is a decoded one. mpv is timed by its own log, from
// its start to its first decoded frame. Each side runs once to warm up
// (page cache, decoder libraries), then seven times, the two alternating so
// that noise from the machine hits both; the medians are compared. The last
// line printed is "ratio: <view median / mpv median>".

#include "bench/ratio_report.h"
#include "host/velvo_player/velvo_platform_view.h"
#include "host/velvo_player/velvo_plugin.h"
#include "platform/player/player_options.h"
#include "platform/player/player_view.h"
#include "tests/support/media/test_media.h"
#include "toolkit/engine/application_setup.h"
#include "toolkit/engine/binary_messenger.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/platform_view_registry.h"
#include "toolkit/engine/plugin_registry.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRuns = 7;
// Longer than any first frame can take on a working machine.
constexpr int kTimeoutMs = 30'000;
constexpr QSize kWindowSize(640, 360);
const ts::ClipSpec kClip{10, QSize(1280, 720), 30};

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Lindmar's side: the player plugin registered on a registrar of its own, and
// the window its views are placed in.
class NativeViewRun final {
public:
    explicit NativeViewRun(const QString& playlist)
        : m_arguments(tk::EncodableMap{
              {"videoUrl", playlist}, {"isDownloaded", "1"}, {"title", ""}, {"delay", "2.5"}, {"referer", ""}})
    {
        VelvoPlugin::registerWith(m_registrar);
        m_window.resize(kWindowSize);
        m_window.show();
    }

    // Milliseconds from the creation of a view to its first drawn frame.
    // The view and all it leaves behind for the event loop are gone when this
    // returns, so that no run pays for the one before.
    double run()
    {
        const double milliseconds = timeToFirstFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return milliseconds;
    }

private:
    double timeToFirstFrame()
    {
        QEventLoop loop;
        std::optional<double> firstFrameAfter;
        QElapsedTimer timer;
        timer.start();
        const auto created = m_views.createView(QString::fromLatin1(VelvoPlugin::kViewType), m_arguments,
                                                tk::StandardMessageCodec::instance(), &m_window);
        const std::unique_ptr<QWidget> widget(created ? created->widget : nullptr);
        auto* view = qobject_cast<VelvoPlatformView*>(widget.get());
        if (!view || !view->playerView() || !view->playerView()->player())
            throw std::runtime_error("the player view cannot play the stream");
        // Frames reach the view through the event loop, so none is drawn before this connection.
        QObject::connect(view->playerView(), &player::PlayerView::firstFrameShown, &loop, [&] {
            firstFrameAfter = millisecondsSince(timer);
            loop.quit();
        });
        // The toolkit would size and place the view; here it fills the window.
        view->setGeometry(QRect(QPoint(), m_window.size()));
        view->show();
        QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (!firstFrameAfter)
            throw std::runtime_error("the player view drew no frame in time");
        return *firstFrameAfter;
    }

    tk::EncodableValue m_arguments;
    tk::BinaryMessenger m_messenger;
    tk::PlatformViewRegistry m_views;
    tk::PluginRegistrar m_registrar{QStringLiteral("VelvoPlugin"), m_messenger, m_views};
    QWidget m_window;
};

// Milliseconds from mpv's own start to its first decoded frame of
// `playlist`, as its timestamped log tells; loading the program itself is
// left out, as the view's side starts in a running process.
double mpvTimeToFirstFrame(const QString& mpv, const QString& playlist)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(mpv, {QStringLiteral("--no-config"), QStringLiteral("--msg-time"),
                        QStringLiteral("--msg-level=all=no,cplayer=v"), QStringLiteral("--vo=null"),
                        QStringLiteral("--ao=null"), QStringLiteral("--frames=1"), playlist});
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("mpv did not play the stream");
    static const QRegularExpression firstFrame(
        QStringLiteral(R"(^\[\s*([0-9.]+)\]\s*\[cplayer\] first video frame after restart shown)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = firstFrame.match(QString::fromUtf8(process.readAll()));
    if (!match.hasMatch())
        throw std::runtime_error("mpv did not report its first frame");
    return match.captured(1).toDouble() * 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    tk::prepareApplication();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty()) {
        std::fprintf(stderr, "mpv is not installed: this benchmark compares against it (Debian package mpv, "
                             "installed by scripts/install-deps)\n");
        return 1;
    }

    try {
        QTemporaryDir folder;
        if (!folder.isValid())
            throw std::runtime_error("no temporary folder for the stream");
        const QString playlist = ts::makeHlsStream(folder.path(), kClip);
        player::GlobalPlayerOptions& options = player::globalPlayerOptions();
        options.downloadDirectory = folder.path();
        options.audioOutput = false;

        NativeViewRun native(playlist);
        const auto runMpv = [&] { return mpvTimeToFirstFrame(mpv, playlist); };

        (void)native.run();
        (void)runMpv();
        std::vector<double> nativeTimes;
        std::vector<double> mpvTimes;
        for (int run = 0; run < kRuns; ++run) {
            nativeTimes.push_back(native.run());
            mpvTimes.push_back(runMpv());
        }

        const double nativeMedian = median(nativeTimes);
        const double mpvMedian = median(mpvTimes);
        std::printf("player view to its first frame: %.1f ms (median of %d)\n", nativeMedian, kRuns);
        std::printf("mpv to its first frame:         %.1f ms (median of %d)\n", mpvMedian, kRuns);
        printRatio(Ratio::of(nativeMedian, mpvMedian), 1.5, 3);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "first-frame benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
