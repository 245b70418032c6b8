#pragma once

#include "toolkit/media/screen_type.h"

#include <QList>

class QWidget;

namespace tk {
struct MediaQueryData;
}

// How the players and the test screens adapt to the window: its orientation,
// the proportions of the player area, and full screen.
namespace UIHelper {

// Landscape when `context`'s window is wider than high; a square one is portrait.
[[nodiscard]] tk::Orientation getOrientation(const QWidget* context);

// Width over height of the player area in landscape. On a tablet it follows
// the window's long side over its short side r: 1.345 below 1.4, 1.515
// strictly between 1.4 and 1.77, r itself at exactly 1.4 and from 1.77 up.
// On a phone it is always 16:9.
[[nodiscard]] double landscapeAspectRatio(const tk::MediaQueryData& window);
[[nodiscard]] double calculateLandscapeAspectRatioAccordingToDevice(const QWidget* context);

// A landscape player fills the screen: the app's window goes full screen,
// after its state (normal, maximised) is noted. Nothing while it is full
// screen already or when the app has no window.
void enterFullScreen();
// The app's window leaves full screen for the state noted when
// enterFullScreen took it there. A window that enterFullScreen did not make
// full screen is left as it is.
void exitFullScreen();
// A page's own full screen: the window enters or leaves it, and `around`
// (the page's bars and texts beside its player) hides while it is in it.
void showAloneInFullScreen(bool fullScreen, const QList<QWidget*>& around);

} // namespace UIHelper
