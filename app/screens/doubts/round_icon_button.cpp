#include "app/screens/doubts/round_icon_button.h"

#include "app/ui/material_icon_font.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/async/uncaught_error.h"

#include <QPainter>

RoundIconButton::RoundIconButton(Look look, const QString& name, const QString& accessibleName,
                                 std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), m_look(look)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(m_look.side, m_look.side);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            tk::guarded(onTap);
    });
}

QSize RoundIconButton::sizeHint() const
{
    return {m_look.side, m_look.side};
}

void RoundIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(rect());
    if (m_look.fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_look.fill);
        painter.drawEllipse(circle);
    }
    const double glyphSide = circle.width() * m_look.glyphShare;
    QRectF glyph(0, 0, glyphSide, glyphSide);
    glyph.moveCenter(circle.center());
    const QColor colour = isDown() ? m_look.glyph.darker(130) : m_look.glyph;
    if (m_look.picture)
        painter.drawPixmap(glyph.toRect(),
                           pictureOrIconPixmap(*m_look.picture, int(glyphSide), colour, devicePixelRatioF()));
    else
        drawMaterialIcon(painter, glyph, m_look.icon, colour);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
}
