/*
 * Merges application state, window minimising and quitting into one lifecycle state. The handlers
 * each record their input and then call update(), which works out the combined state and signals
 * only when it differs from the last one. The inputs are kept apart so that one can change without
 * losing the others.
 */
#include "toolkit/widgets/app_lifecycle.h"

#include <QGuiApplication>
#include <QWindow>

namespace tk {

namespace {

AppLifecycleState lifecycleStateOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::inactive;
    case Qt::ApplicationHidden:
        return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended:
        return AppLifecycleState::paused;
    }
    return AppLifecycleState::inactive;
}

} // namespace

AppLifecycle::AppLifecycle()
{
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_application = QGuiApplication::applicationState();
        m_state = lifecycleStateOf(m_application);
        connect(application, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::handleStateChange);
        // A window is followed from its first focus on: one that was never
        // focused has never been on screen for the user.
        connect(application, &QGuiApplication::focusWindowChanged, this, &AppLifecycle::followFocusWindow);
        connect(application, &QCoreApplication::aboutToQuit, this, &AppLifecycle::handleQuit);
        followFocusWindow();
    }
}

AppLifecycle& AppLifecycle::instance()
{
    // Made on first use and never deleted. The constructor connects only to an existing
    // QGuiApplication, so the first call must come after that object is created.
    static AppLifecycle* const lifecycle = new AppLifecycle;
    return *lifecycle;
}

void AppLifecycle::followFocusWindow()
{
    // The focus window is null when no window of the application has the focus. The unique
    // connection keeps a window that regains focus from being connected twice.
    if (QWindow* window = QGuiApplication::focusWindow())
        connect(window, &QWindow::windowStateChanged, this, &AppLifecycle::handleWindowStateChange,
                Qt::UniqueConnection);
}

void AppLifecycle::handleStateChange(Qt::ApplicationState state)
{
    m_application = state;
    // Activating the application brings its window back.
    if (state == Qt::ApplicationActive)
        m_minimised = false;
    update();
}

void AppLifecycle::handleWindowStateChange(Qt::WindowState state)
{
    m_minimised = state == Qt::WindowMinimized;
    update();
}

void AppLifecycle::handleQuit()
{
    m_quitting = true;
    update();
}

void AppLifecycle::update()
{
    AppLifecycleState next = lifecycleStateOf(m_application);
    // Quitting outranks everything. Minimising only lowers resumed or inactive to hidden, so a
    // suspended application stays paused even with its window minimised.
    if (m_quitting)
        next = AppLifecycleState::detached;
    else if (m_minimised && (next == AppLifecycleState::resumed || next == AppLifecycleState::inactive))
        next = AppLifecycleState::hidden;
    if (next == m_state)
        return;
    const bool wasResumed = m_state == AppLifecycleState::resumed;
    // Stored before the signals go out, so a slot that calls state() already sees the new value.
    m_state = next;
    Q_EMIT stateChanged(next);
    if (next == AppLifecycleState::resumed && !wasResumed)
        Q_EMIT resumed();
}

} // namespace tk
