#pragma once

#include <functional>

class QWidget;

// The back action of `page`'s route (Escape, Alt+Left, the mouse's back
// button) leaves the player's full screen first: while `isFullScreen` holds,
// it runs `exitFullScreen` and keeps the page.
void leaveFullScreenOnBack(QWidget* page, std::function<bool()> isFullScreen, std::function<void()> exitFullScreen);
