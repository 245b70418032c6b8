#pragma once

#include <QObject>

namespace tk {

// Where the app stands in its lifecycle, in the order a backgrounded app
// passes through the states.
enum class AppLifecycleState {
    // On screen and focused.
    resumed,
    // On screen without the focus (another application, a system dialog).
    inactive,
    // Not on screen: every window minimised, or the application hidden.
    hidden,
    // Suspended by the system.
    paused,
    // The application is quitting.
    detached,
};

// The app's lifecycle as screens observe it. The desktop's application state
// is one source (active, inactive, hidden, suspended); the windows' states are
// the other, since X11 and Wayland never report a hidden application: a
// minimised window makes the app hidden. The app is "resumed" each time it
// becomes the active application again after having been anything else.
class AppLifecycle final : public QObject {
    Q_OBJECT

public:
    // The process-wide instance, following QGuiApplication's state once the
    // application object exists.
    [[nodiscard]] static AppLifecycle& instance();

    [[nodiscard]] AppLifecycleState state() const { return m_state; }

    // What the application and its windows report; public so that tests can
    // play a change.
    void handleStateChange(Qt::ApplicationState state);
    void handleWindowStateChange(Qt::WindowState state);
    void handleQuit();

Q_SIGNALS:
    void resumed();
    // Each change of state(), with the new state.
    void stateChanged(tk::AppLifecycleState state);

private:
    AppLifecycle();

    void followFocusWindow();
    void update();

    Qt::ApplicationState m_application = Qt::ApplicationActive;
    bool m_minimised = false;
    bool m_quitting = false;
    AppLifecycleState m_state = AppLifecycleState::resumed;
};

} // namespace tk
