/*
 * Hands the registrar a new view factory, built on the registrar's own messenger, and gives up its
 * ownership.
 */
#include "host/velvo_player/velvo_plugin.h"

#include "host/velvo_player/velvo_view_factory.h"

#include "toolkit/engine/plugin_registry.h"

#include <memory>

void VelvoPlugin::registerWith(tk::PluginRegistrar& registrar)
{
    registrar.registerViewFactory(QString::fromLatin1(kViewType),
                                  std::make_unique<VelvoViewFactory>(registrar.messenger()));
}
