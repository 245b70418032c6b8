#include "config/build_tree.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The titles of the top-level windows on the test display.
QString windowTree()
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(5000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

bool waitForWindowTitled(const QString& title, QProcess& lindmar)
{
    const QString quoted = QLatin1Char('"') + title + QLatin1Char('"');
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && lindmar.state() == QProcess::Running) {
        if (windowTree().contains(quoted))
            return true;
        QThread::msleep(200);
    }
    return false;
}

} // namespace

TEST(LindmarSmokeTest, OpensItsWindowAndShowsAppsRoot)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display (scripts/test starts Xvfb)";

    QProcess lindmar;
    lindmar.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lindmar.start(build_tree::buildPath(QStringLiteral("bin/Lindmar")),
                  {QStringLiteral("-platform"), QStringLiteral("xcb")});
    ASSERT_TRUE(lindmar.waitForStarted(10000)) << qPrintable(lindmar.errorString());

    // App's root sets the application title once the engine has loaded App and
    // shown the root; the host alone would only ever show "Lindmar".
    EXPECT_TRUE(waitForWindowTitled(QStringLiteral("Lindmar Classes"), lindmar)) << qPrintable(windowTree());

    lindmar.terminate();
    if (!lindmar.waitForFinished(10000))
        lindmar.kill();
}
