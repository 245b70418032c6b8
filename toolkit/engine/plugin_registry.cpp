/*
 * Passes a plugin's view factories on to the view registry; that registry and the messenger are
 * held by reference, so both must outlive the registrar.
 */
#include "toolkit/engine/plugin_registry.h"

#include "toolkit/engine/platform_view_registry.h"

namespace tk {

PluginRegistrar::PluginRegistrar(QString pluginKey, BinaryMessenger& messenger, PlatformViewRegistry& views)
    : m_pluginKey(std::move(pluginKey)), m_messenger(messenger), m_views(views)
{}

void PluginRegistrar::registerViewFactory(const QString& viewType, std::unique_ptr<PlatformViewFactory> factory)
{
    m_views.registerViewFactory(viewType, std::move(factory));
}

} // namespace tk
