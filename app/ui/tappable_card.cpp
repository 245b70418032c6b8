#include "app/ui/tappable_card.h"

#include "toolkit/async/uncaught_error.h"

#include <QMouseEvent>

TappableCard::TappableCard(std::function<void()> onTap, QWidget* parent) : QFrame(parent), m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

void TappableCard::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TappableCard::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped = std::exchange(m_pressed, false) && rect().contains(event->position().toPoint());
    event->accept();
    if (tapped && m_onTap)
        tk::guarded(m_onTap);
}
