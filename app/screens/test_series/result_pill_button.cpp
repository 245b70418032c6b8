/*
 * Draws a filled rounded box behind a centred label, and leaves tap handling to the TappableCard
 * base, which receives the callback. The text part of the look is applied to the label once, at
 * construction, while fill, border and radius are read at each paint.
 */
#include "app/screens/test_series/result_pill_button.h"

#include "app/ui/text_style_apply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

ResultPillButton::ResultPillButton(const QString& text, Look look, std::function<void()> onTap, QWidget* parent)
    : TappableCard(std::move(onTap), parent), m_look(std::move(look)), m_label(new QLabel(text))
{
    setFrameShape(QFrame::NoFrame);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    // Reads m_look because `look` has already been moved from.
    applyTextStyle(
        m_label,
        {.color = tk::Color(m_look.textColor.rgba()), .fontSize = m_look.fontSize, .fontWeight = m_look.fontWeight});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(m_look.padding);
    layout->addWidget(m_label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ResultPillButton::text() const
{
    return m_label->text();
}

void ResultPillButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_look.fill);
    painter.setPen(m_look.border.isValid() ? QPen(m_look.border, 1) : Qt::NoPen);
    // Capped at half the height, which gives round ends: 30 pixels high, a radius of 100 becomes
    // 15.
    const double radius = std::min(m_look.radius, height() / 2.0);
    // The half-pixel inset keeps the 1 pixel border inside the widget instead of letting its outer
    // half be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
