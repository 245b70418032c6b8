// Lindmar started with a link while another Lindmar runs hands the link to
// it and ends at once, and the script that registers Lindmar as the
// desktop's link handler writes its entry only where it is told.

#include "config/build_tree.h"
#include "platform/os/app_link.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Runtime, data, configuration and cache folders of their own, so the test
// meets no running Lindmar of the user's and leaves nothing in the home.
QProcessEnvironment isolatedEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString path = home.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        // A folder made by mkpath gets its mode from the umask, while the XDG base directory
        // specification wants the runtime folder open to its owner alone (0700), which Qt checks
        // too.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(folder), path);
    }
    // Anything that falls back to a path under the home, rather than reading the XDG variables,
    // also lands in the temporary folder.
    environment.insert(QStringLiteral("HOME"), home.path());
    return environment;
}

// Polls every 100 ms and asks once more after the deadline, so a condition that came true during
// the last sleep still counts, and a wait of 0 ms still checks once.
bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(100);
    }
    return condition();
}

} // namespace

// Both processes get the same environment, and so the same runtime folder, which is where the
// first one's listening socket appears. The second is started only after the wait for that socket.
TEST(LinkHandOver, ASecondStartWithALinkHandsItToTheFirstAndEnds)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display (scripts/test starts Xvfb)";
    // Declared before the processes, so it is destroyed after them: its folder is removed only
    // once the QProcess destructors have ended whatever still runs.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment environment = isolatedEnvironment(home);
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(build_tree::buildPath(QStringLiteral("bin/Lindmar")),
                {QStringLiteral("-platform"), QStringLiteral("xcb")});
    ASSERT_TRUE(first.waitForStarted(10000)) << qPrintable(first.errorString());
    // The first listens once its root has drawn its first frame.
    EXPECT_TRUE(waitUntil(
        [&] {
            // QDir::System is what makes entryList include sockets, which QDir::Files alone would
            // leave out. The wildcard leaves the end of the socket's name open.
            return !QDir(runtime).entryList({os::appLinkScheme() + QStringLiteral(".links-*")}, QDir::System).isEmpty();
        },
        60000))
        << "the first Lindmar never listened for links";

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(
        build_tree::buildPath(QStringLiteral("bin/Lindmar")),
        {QStringLiteral("-platform"), QStringLiteral("xcb"), os::appLinkScheme() + QStringLiteral("://lindmar/books")});
    // A second instance that stayed open with a window of its own would run into this timeout.
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second Lindmar did not end";
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first Lindmar ended";

    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
}

TEST(DesktopEntry, TheInstallStepRegistersTheLinkSchemeInTheGivenDataFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = isolatedEnvironment(home);
    // A stand-in xdg-mime that notes how it was called.
    const QString tools = home.filePath(QStringLiteral("bin"));
    QDir().mkpath(tools);
    QFile xdgMime(tools + QStringLiteral("/xdg-mime"));
    ASSERT_TRUE(xdgMime.open(QIODevice::WriteOnly));
    xdgMime.write("#!/bin/sh\necho \"$@\" > \"$XDG_DATA_HOME/xdg-mime-called\"\n");
    // Closing flushes the script to disk, and Linux refuses to execute a file that is still open
    // for writing.
    xdgMime.close();
    xdgMime.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("PATH"), tools + u':' + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("LINDMAR_BUILD_DIR"), build_tree::buildPath());

    QProcess install;
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::ForwardedChannels);
    install.start(build_tree::sourcePath(QStringLiteral("scripts/install-desktop-entry")), {});
    ASSERT_TRUE(install.waitForFinished(30000));
    ASSERT_EQ(install.exitCode(), 0);

    const QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
    QFile entry(data + QStringLiteral("/applications/lindmar.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    const QString mime = QStringLiteral("x-scheme-handler/") + os::appLinkScheme();
    // The closing semicolon is part of the match, so a longer scheme that merely begins with this
    // one does not pass.
    EXPECT_TRUE(text.contains(QStringLiteral("MimeType=") + mime + u';')) << qPrintable(text);
    // The program's path must be in quotes, and %u is where the desktop puts the one link being
    // opened.
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"") + build_tree::buildPath(QStringLiteral("bin/Lindmar")) +
                              QStringLiteral("\" %u")))
        << qPrintable(text);

    QFile called(data + QStringLiteral("/xdg-mime-called"));
    ASSERT_TRUE(called.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(called.readAll()).trimmed(), QStringLiteral("default lindmar.desktop ") + mime);
}
