/*
 * Registers the deferred player loader under the plugin key VelvoPlugin, using the caller's
 * registry.
 */
#include "host/generated_plugin_registrant.h"

#include "host/velvo_player/velvo_plugin_loader.h"

#include "toolkit/engine/plugin_registry.h"

void registerGeneratedPlugins(tk::PluginRegistry& registry)
{
    VelvoPluginLoader::registerWith(registry.registrarForPlugin(QStringLiteral("VelvoPlugin")));
}
