#pragma once

#include <functional>

class QWidget;

namespace tk {

// Runs `callback` once, right after the next frame of `context`'s window has
// been painted: the first frame when the window is not on screen yet. The
// window is the one `context` is in when that frame is painted, so a root
// made before it is put in its window waits for that window. Work that needs
// the first screen up (deep links, say) waits for it this way. Dropped when
// `context` goes first (with its window, say).
void addPostFrameCallback(QWidget* context, std::function<void()> callback);

} // namespace tk
