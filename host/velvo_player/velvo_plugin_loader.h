#pragma once

namespace tk {
class PluginRegistrar;
}

// The host's registration of the native player plugin: the "VelvoView"
// platform view, made by the VelvoPlayer module (velvo_player_library.h),
// which is loaded when App asks for the first view. VelvoPlugin registers
// the same factory directly, for code that links the player itself.
class VelvoPluginLoader final {
public:
    static void registerWith(tk::PluginRegistrar& registrar);
};
