#include "toolkit/widgets/app_lifecycle.h"

#include <QGuiApplication>

namespace tk {

AppLifecycle::AppLifecycle()
{
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        connect(application, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::handleStateChange);
    }
}

AppLifecycle& AppLifecycle::instance()
{
    static AppLifecycle* const lifecycle = new AppLifecycle;
    return *lifecycle;
}

void AppLifecycle::handleStateChange(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    if (active && !m_active)
        Q_EMIT resumed();
    m_active = active;
}

} // namespace tk
