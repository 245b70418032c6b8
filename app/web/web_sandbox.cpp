/*
 * Collects how the process was started and turns it into a refusal text, or none when web pages
 * may open.
 */
#include "app/web/web_sandbox.h"

#include <QCoreApplication>

#include <unistd.h>

WebSandboxSetup WebSandboxSetup::current()
{
    // The arguments are available once the QCoreApplication exists.
    return {
        .runningAsRoot = geteuid() == 0,
        .sandboxDisabledByEnvironment = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
        .chromiumFlags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(QLatin1Char(' '), Qt::SkipEmptyParts),
        .applicationArguments = QCoreApplication::arguments(),
    };
}

std::optional<QString> webSandboxRefusal(const WebSandboxSetup& setup)
{
    const QString noSandbox = QStringLiteral("--no-sandbox");
    // Chromium will not start as root with its sandbox on, so root passes only when the sandbox is
    // switched off.
    if (!setup.runningAsRoot || setup.sandboxDisabledByEnvironment || setup.chromiumFlags.contains(noSandbox) ||
        setup.applicationArguments.contains(noSandbox))
        return std::nullopt;
    return QStringLiteral("Web pages cannot open while the app runs as the root user. Start it as a normal user.");
}
