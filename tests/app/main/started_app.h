#pragma once

class QWidget;

namespace fixture {

// The app as the engine starts it: the Lindmar FlavorConfig, then the common
// start onto an engine surface, once per process with crash reports going to
// a fresh test directory. The surface is shown; it is the window the root
// titles.
[[nodiscard]] QWidget& startedSurface();

// The root the common start handed to the engine.
[[nodiscard]] QWidget& startedRoot();

} // namespace fixture
