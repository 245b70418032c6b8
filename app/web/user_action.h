#pragma once

class QEvent;
class QObject;
class QWidget;

// What counts as the user acting on a web page: pressing, not releasing or
// holding down, so that one click or one key stroke is one action. Pages let
// an address out to the desktop only after one.
[[nodiscard]] bool isUserAction(const QEvent& event);

// Whether `event`, on its way to `watched`, is the user acting on `view`:
// the view's input goes to the engine's own child widget, which the view may
// replace, so an application-wide event filter sees it.
[[nodiscard]] bool isUserActionOn(const QWidget* view, const QObject* watched, const QEvent& event);
