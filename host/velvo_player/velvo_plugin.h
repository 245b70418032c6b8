#pragma once

namespace tk {
class PluginRegistrar;
}

// The native player plugin: registers the "VelvoView" platform view.
class VelvoPlugin final {
public:
    static constexpr char kViewType[] = "VelvoView";

    static void registerWith(tk::PluginRegistrar& registrar);
};
