#include "tests/support/group_process.h"

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace ts {

GroupProcess::GroupProcess()
{
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
    return ::kill(-pid_t(processId()), SIGKILL) == 0 && waitForFinished(10000);
}

} // namespace ts
