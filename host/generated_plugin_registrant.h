#pragma once

namespace tk {
class PluginRegistry;
}

// Registers the host's plugins, each with the registrar the registry makes for
// its key. App reaches most platform services through its own libraries; only
// services that need the host's window or set-up register here.
void registerGeneratedPlugins(tk::PluginRegistry& registry);
