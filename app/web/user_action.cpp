/*
 * Tells a fresh press by the user from other events, and whether it landed on a given view or a
 * widget inside it.
 */
#include "app/web/user_action.h"

#include <QKeyEvent>
#include <QWidget>

bool isUserAction(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        return true;
    case QEvent::KeyPress:
        // Holding a key down repeats KeyPress; the first one counts.
        return !static_cast<const QKeyEvent&>(event).isAutoRepeat();
    default:
        return false;
    }
}

bool isUserActionOn(const QWidget* view, const QObject* watched, const QEvent& event)
{
    // The isWidgetType check must precede the cast.
    return view && isUserAction(event) && watched->isWidgetType() &&
           (watched == view || view->isAncestorOf(static_cast<const QWidget*>(watched)));
}
