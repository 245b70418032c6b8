/*
 * Starts a child at the head of its own process group, so that one signal reaches the child and
 * its helpers, and gathers its output until a pattern appears.
 */
#include "tests/support/group_process.h"

#include "tests/support/wait.h"

#include <QRegularExpression>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace ts {

GroupProcess::GroupProcess()
{
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program starts; the group id becomes the child's pid, which
    // killGroup() relies on.
    setChildProcessModifier([] { (void)::setpgid(0, 0); });
}

GroupProcess::~GroupProcess()
{
    (void)killGroup();
}

bool GroupProcess::killGroup()
{
    if (state() == QProcess::NotRunning)
        return false;
    // A negative pid addresses the whole group.
    return ::kill(-pid_t(processId()), SIGKILL) == 0 && waitForFinished(10000);
}

QRegularExpressionMatch GroupProcess::waitForOutput(const QRegularExpression& line, QByteArray& output,
                                                    std::chrono::milliseconds timeout)
{
    QRegularExpressionMatch match;
    (void)waitFor(
        [&] {
            // Matching runs over all text gathered, since a line may arrive in pieces.
            output += readAllStandardOutput();
            match = line.match(QString::fromUtf8(output));
            return match.hasMatch() || state() == QProcess::NotRunning;
        },
        timeout);
    return match;
}

} // namespace ts
