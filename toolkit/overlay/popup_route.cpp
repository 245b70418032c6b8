#include "toolkit/overlay/popup_route.h"

#include "toolkit/navigation/navigator.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace tk {

PopupRoute::PopupRoute(QWidget* content, bool barrierDismissible)
    : Route(content), m_barrierDismissible(barrierDismissible)
{}

void PopupRoute::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBarrierColor);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter);
}

void PopupRoute::mousePressEvent(QMouseEvent* event)
{
    // Presses the content did not take land here; the barrier takes them all
    // so that nothing reaches the page below.
    event->accept();
    m_barrierPressed = event->button() == Qt::LeftButton && !contentGeometry().contains(event->position().toPoint());
}

void PopupRoute::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool tapped = std::exchange(m_barrierPressed, false) && event->button() == Qt::LeftButton &&
                        !contentGeometry().contains(event->position().toPoint());
    if (tapped && m_barrierDismissible && isCurrent())
        navigator()->back();
}

} // namespace tk
