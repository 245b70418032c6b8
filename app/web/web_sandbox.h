#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Chromium refuses to start its sandboxed helper processes as root and ends
// the whole process instead: the first web view would take the app down. As
// root, web views are made only when the sandbox was turned off on purpose.
struct WebSandboxSetup {
    bool runningAsRoot = false;
    // QTWEBENGINE_DISABLE_SANDBOX is set (Qt WebEngine reads only whether
    // it is set).
    bool sandboxDisabledByEnvironment = false;
    // QTWEBENGINE_CHROMIUM_FLAGS, split on white space.
    QStringList chromiumFlags;
    QStringList applicationArguments;

    // This process's own set-up.
    [[nodiscard]] static WebSandboxSetup current();
};

// Why no web view can be made with `setup`, as the message the user sees;
// none when they can.
[[nodiscard]] std::optional<QString> webSandboxRefusal(const WebSandboxSetup& setup);
