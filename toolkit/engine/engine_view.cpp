/*
 * Hosts the engine in a widget and starts the app from there. The constructor prepares the surface
 * and queues startApp, which loads the library, resolves its entry point and hands that to the
 * engine. A failure to load or resolve is logged and shown on the surface instead.
 */
#include "toolkit/engine/engine_view.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/app_entry.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/library_loader.h"

#include <QLibrary>
#include <QVBoxLayout>

namespace tk {

EngineView::EngineView(const QString& appLibrary, QWidget* parent)
    : QWidget(parent), m_appLibrary(appLibrary), m_engine(std::make_unique<Engine>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_engine->setSurface(this);
    // With this as the context object, the queued call is dropped if the view is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { guarded([this] { startApp(); }); }, Qt::QueuedConnection);
}

// The engine is a member, so it goes before the QWidget base deletes the child widgets, the app's
// root among them.
EngineView::~EngineView() = default;

PluginRegistrar& EngineView::registrarForPlugin(const QString& pluginKey)
{
    return m_engine->registrarForPlugin(pluginKey);
}

void EngineView::startApp()
{
    QStringList errors;
    QLibrary* const app = loadAppLibrary(m_appLibrary, errors);
    if (!app) {
        showLoadError(QStringLiteral("The App library could not be loaded:\n") + errors.join(QLatin1Char('\n')));
        return;
    }
    const auto entry = reinterpret_cast<AppEntry>(app->resolve(kAppEntrySymbol));
    if (!entry) {
        showLoadError(QStringLiteral("The App library has no entry point: ") + app->errorString());
        return;
    }
    m_engine->runEntry(entry);
}

void EngineView::showLoadError(const QString& message)
{
    qWarning("%s", qUtf8Printable(message));
    m_engine->showStartError(message);
}

} // namespace tk
