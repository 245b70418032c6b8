/*
 * The pill paints its own rounded background and then lets QLabel draw the text on top.
 */
#include "app/screens/omr_test/omr_pill.h"

#include "app/ui/text_style_apply.h"

#include <QPainter>

OmrPill::OmrPill(const QString& text, const QColor& colour, QWidget* parent) : QLabel(text, parent), m_colour(colour)
{
    applyTextStyle(this, {.color = tk::Color(0xFFFFFFFF), .fontSize = 14, .fontWeight = 700});
    setAlignment(Qt::AlignCenter);
    setContentsMargins(10, 2, 10, 2);
}

void OmrPill::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel paints, because a widget takes one
        // active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
    QLabel::paintEvent(event);
}
