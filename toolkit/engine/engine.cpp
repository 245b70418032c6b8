/*
 * Holds what an app needs while it runs and puts its root widget on a surface. The host must set a
 * surface that has a layout before anything is shown; runEntry then calls the app, which can show
 * its root through runApp. A failing entry ends in runApp as well, with an error widget or a plain
 * label, so roots are swapped in one place.
 */
#include "toolkit/engine/engine.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/binary_messenger.h"
#include "toolkit/engine/platform_view_registry.h"
#include "toolkit/widgets/error_widget.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace tk {
namespace {

Engine* g_current = nullptr;

} // namespace

Engine::Engine() : m_views(std::make_unique<PlatformViewRegistry>())
{
    Q_ASSERT_X(!g_current, "Engine", "one engine per process");
    g_current = this;
}

Engine::~Engine()
{
    if (g_current == this)
        g_current = nullptr;
}

Engine* Engine::current()
{
    return g_current;
}

BinaryMessenger& Engine::messenger() const
{
    return defaultMessenger();
}

PluginRegistrar& Engine::registrarForPlugin(const QString& pluginKey)
{
    std::shared_ptr<PluginRegistrar>& registrar = m_registrars[pluginKey];
    // The first request for a key creates its registrar and later ones return the same object. It
    // lives on the heap, so the returned reference survives a rehash of the table.
    if (!registrar)
        registrar = std::make_shared<PluginRegistrar>(pluginKey, messenger(), *m_views);
    return *registrar;
}

void Engine::setSurface(QWidget* surface)
{
    m_surface = surface;
}

void Engine::runApp(QWidget* root)
{
    Q_ASSERT(m_surface && m_surface->layout());
    // The old root may be the caller; it goes once control is back in the
    // event loop, and is off the surface from now on.
    if (m_root) {
        m_root->hide();
        m_root->deleteLater();
    }
    m_root = root;
    m_surface->layout()->addWidget(root);
    root->show();
}

void Engine::runEntry(AppEntry entry)
{
    std::exception_ptr failure;
    try {
        entry(this);
        return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The error is reported before any view is built for it; a null from buildErrorWidget falls
    // back to the error's text.
    reportUncaught(failure);
    if (QWidget* view = buildErrorWidget(failure))
        runApp(view);
    else
        showStartError(QString::fromStdString(describeError(failure)));
}

void Engine::showStartError(const QString& message)
{
    auto* label = new QLabel(message);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    runApp(label);
}

} // namespace tk
