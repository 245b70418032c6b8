#include "host/generated_plugin_registrant.h"

#include "toolkit/engine/plugin_registry.h"

void registerGeneratedPlugins(tk::PluginRegistry& registry)
{
    Q_UNUSED(registry);
}
