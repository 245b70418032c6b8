#include "app/ui/pop_on_tap.h"

#include "toolkit/navigation/navigator.h"

#include <QMouseEvent>

PopOnTap::PopOnTap(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void PopOnTap::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PopOnTap::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (!tapped)
        return;
    tk::Navigator* navigator = tk::Navigator::maybeOf(this);
    if (navigator && navigator->canPop())
        navigator->pop();
}
