/*
 * Exports the factory maker with C linkage, keeping its symbol name unmangled for lookup by
 * kVelvoFactorySymbol.
 */
#include "host/velvo_player/velvo_player_library.h"

#include "host/velvo_player/velvo_view_factory.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT tk::PlatformViewFactory* lindmar_velvo_view_factory(tk::BinaryMessenger& messenger)
{
    static_assert(std::is_same_v<decltype(&lindmar_velvo_view_factory), VelvoFactoryEntry>);
    return new VelvoViewFactory(messenger);
}
