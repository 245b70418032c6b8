#include "app/ui/chat_input/chat_field_button.h"

#include "app/ui/material_icon_font.h"
#include "toolkit/async/uncaught_error.h"

#include <QPainter>

namespace {

constexpr double kChatFieldIconSide = 24;

} // namespace

ChatFieldButton::ChatFieldButton(MaterialIcon icon, QColor background, QColor iconColor, std::function<void()> onTap,
                                 QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_background(background), m_iconColor(iconColor)
{
    setFixedSize(kDiameter, kDiameter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { tk::guarded(onTap); });
}

void ChatFieldButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? m_background.darker(115) : m_background);
    painter.drawEllipse(rect());
    const QRectF glyph((width() - kChatFieldIconSide) / 2, (height() - kChatFieldIconSide) / 2, kChatFieldIconSide,
                       kChatFieldIconSide);
    drawMaterialIcon(painter, glyph, m_icon, m_iconColor);
}
