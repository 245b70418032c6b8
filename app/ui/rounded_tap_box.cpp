#include "app/ui/rounded_tap_box.h"

#include <QPainter>

RoundedTapBox::RoundedTapBox(Look look, std::function<void()> onTap, QWidget* parent)
    : TappableCard(std::move(onTap), parent), m_look(std::move(look))
{}

void RoundedTapBox::setLook(const Look& look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void RoundedTapBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border is drawn inside the box, centred on a line half its width in.
    const double inset = m_look.borderWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(m_look.borderWidth > 0 ? QPen(m_look.border, m_look.borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(m_look.fill);
    painter.drawRoundedRect(box, m_look.radius, m_look.radius);
}
