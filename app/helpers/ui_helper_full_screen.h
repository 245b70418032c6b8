#pragma once

class QWidget;

namespace UIHelper {

// Full screen is the window's: puts the window of `context` into full screen,
// and back into the state it had before (normal or maximised).
void enterFullScreen(const QWidget* context);
void exitFullScreen(const QWidget* context);
// enterFullScreen or exitFullScreen, as a player host's window switch.
void setFullScreen(const QWidget* context, bool fullScreen);

} // namespace UIHelper
