#pragma once

#include <functional>

class QWidget;

namespace tk {

// Runs `callback` once, right after the next frame of `context`'s window has
// been painted: the first frame when the window is not on screen yet. Work
// that needs the first screen up (deep links, say) waits for it this way.
// Dropped when the window goes first.
void addPostFrameCallback(QWidget* context, std::function<void()> callback);

} // namespace tk
