#pragma once

namespace tk {
class BinaryMessenger;
class PlatformViewFactory;
} // namespace tk

// The player (libmpv, FFmpeg and their many libraries beneath) takes longer
// to load than the whole first screen, so the host does not link it: the
// VelvoView factory (velvo_view_factory.h) is in the module VelvoPlayer,
// loaded the first time App asks for a player view. This is the one function
// the module exports; it makes a new factory the caller owns.
inline constexpr char kVelvoFactorySymbol[] = "lindmar_velvo_view_factory";
using VelvoFactoryEntry = tk::PlatformViewFactory* (*)(tk::BinaryMessenger& messenger);
