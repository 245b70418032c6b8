#include "host/generated_plugin_registrant.h"

#include "host/velvo_player/velvo_plugin.h"

#include "toolkit/engine/plugin_registry.h"

void registerGeneratedPlugins(tk::PluginRegistry& registry)
{
    VelvoPlugin::registerWith(registry.registrarForPlugin(QStringLiteral("VelvoPlugin")));
}
