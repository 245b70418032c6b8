#pragma once

#include <QObject>

namespace tk {

// The app's lifecycle as screens observe it. The desktop's application state
// is the source: the app is "resumed" each time it becomes the active
// application again after having been inactive, hidden or suspended.
class AppLifecycle final : public QObject {
    Q_OBJECT

public:
    // The process-wide instance, following QGuiApplication's state once the
    // application object exists.
    [[nodiscard]] static AppLifecycle& instance();

    // What the application reports; public so that tests can play a change.
    void handleStateChange(Qt::ApplicationState state);

Q_SIGNALS:
    void resumed();

private:
    AppLifecycle();

    bool m_active = true;
};

} // namespace tk
