#include "toolkit/overlay/popup_route.h"

#include "toolkit/navigation/navigator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace tk {

PopupRoute::PopupRoute(QWidget* content, bool barrierDismissible)
    : Route(content), m_barrierDismissible(barrierDismissible)
{}

bool PopupRoute::focusNextPrevChild(bool next)
{
    const auto takesTab = [this](const QWidget* widget) {
        return widget != this && isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
               widget->isVisibleTo(this) && widget->isEnabled();
    };
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        start = this;
    QWidget* candidate = start;
    // The focus chain is a ring through the whole window.
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (takesTab(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate && candidate != start);
    setFocus(Qt::OtherFocusReason);
    return true;
}

void PopupRoute::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The raster engine hands a translucent fill of many lines to its thread
    // pool; for one window the waking of those threads costs more than the
    // blend itself, so the barrier goes in bands below that size.
    const QRect dirty = event->rect();
    for (int top = dirty.top(); top <= dirty.bottom(); top += kBarrierBand)
        painter.fillRect(QRect(dirty.left(), top, dirty.width(), std::min(kBarrierBand, dirty.bottom() + 1 - top)),
                         kBarrierColor);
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
