/*
 * Runs the platform program as a child process and learns its origin from what it prints. Starting
 * launches the process and then polls hasSettled(), which reads the output until the origin
 * appears or the process exits. The origin then serves as the prefix of each value in
 * appSettings().
 */
#include "tests/support/platform_process.h"

#include "config/build_tree.h"
#include "tests/support/wait.h"

#include <QFile>

#include <QRegularExpression>

#include <algorithm>
#include <csignal>

#include <sys/types.h>

namespace ts {
namespace {

using namespace std::chrono_literals;

// The first start makes the demo media with ffmpeg.
constexpr auto kPlatformStartTimeout = 60s;

} // namespace

// The result of the wait is dropped, so a timeout also leaves origin() empty and the caller has to
// check it.
PlatformProcess::PlatformProcess(const QString& program, const QStringList& arguments, Log log)
    : PlatformProcess(program, arguments, log, Unwaited{})
{
    (void)waitFor([&] { return hasSettled(); }, kPlatformStartTimeout);
}

PlatformProcess::PlatformProcess(const QString& program, const QStringList& arguments, Log log, Unwaited)
{
    if (log == Log::Forward)
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
}

// All processes are launched before any is waited for, so their starts overlap and share one
// 60-second limit. Plain `new` is used because make_unique cannot reach the private constructor.
std::vector<std::unique_ptr<PlatformProcess>> PlatformProcess::startTogether(const QString& program, int count)
{
    std::vector<std::unique_ptr<PlatformProcess>> started;
    for (int i = 0; i < count; ++i)
        started.emplace_back(new PlatformProcess(program, {}, Log::Forward, Unwaited{}));
    (void)waitFor(
        [&] {
            return std::ranges::all_of(
                started, [](const std::unique_ptr<PlatformProcess>& platform) { return platform->hasSettled(); });
        },
        kPlatformStartTimeout);
    return started;
}

bool PlatformProcess::hasSettled()
{
    static const QRegularExpression listening(QStringLiteral(R"(listening on (http://(127\.0\.0\.1|\[::1\]):\d+)/)"));
    if (m_origin.isEmpty()) {
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(output()));
        if (match.hasMatch())
            m_origin = match.captured(1);
    }
    // An exit counts as settled, or a failed start would use up the whole timeout.
    return !m_origin.isEmpty() || m_process.state() == QProcess::NotRunning;
}

PlatformProcess::~PlatformProcess()
{
    // A stopped process would not take the terminate signal.
    setPaused(false);
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

void PlatformProcess::setPaused(bool paused)
{
    // Without a running process processId() is 0, and kill() with pid 0 would signal the test's
    // own process group.
    if (paused == m_paused || m_process.state() != QProcess::Running)
        return;
    m_paused = paused;
    (void)::kill(pid_t(m_process.processId()), paused ? SIGSTOP : SIGCONT);
}

QByteArray PlatformProcess::output()
{
    // Reading empties QProcess's buffer, so the text is gathered here for hasSettled() and later
    // callers alike.
    m_output += m_process.readAllStandardOutput();
    return m_output;
}

QByteArray PlatformProcess::log()
{
    m_log += m_process.readAllStandardError();
    return m_log;
}

QList<std::pair<QByteArray, QString>> PlatformProcess::appSettings() const
{
    QFile list(build_tree::sourcePath(QStringLiteral("tools/local-platform/app_settings")));
    QList<std::pair<QByteArray, QString>> settings;
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return settings;
    while (!list.atEnd()) {
        const QByteArray line = list.readLine().trimmed();
        const qsizetype space = line.indexOf(' ');
        if (line.isEmpty() || line.startsWith('#') || space < 0)
            continue;
        settings.append({line.left(space), m_origin + QString::fromUtf8(line.mid(space + 1).trimmed())});
    }
    return settings;
}

} // namespace ts
