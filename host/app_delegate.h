#pragma once

#include <QObject>

class QGuiApplication;

// The application's answers to the desktop: the process ends when its last
// window closes, and restorable window state is stored securely. It does no
// work at launch.
class AppDelegate final : public QObject {
    Q_OBJECT

public:
    explicit AppDelegate(QGuiApplication& application);
    Q_DISABLE_COPY_MOVE(AppDelegate)

    [[nodiscard]] static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
    [[nodiscard]] static bool applicationSupportsSecureRestorableState() { return true; }
};
