#include "app/ui/chat_bubbles/chat_bubble_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kBubblePadding = 10;
constexpr int kBubbleShadowDepth = 2;
constexpr int kBubbleSpacing = 4;

QPainterPath roundedPath(const QRectF& box, const ChatBubbleBox::Corners& corners)
{
    QPainterPath path;
    path.moveTo(box.left() + corners.topLeft, box.top());
    path.arcTo(QRectF(box.right() - 2 * corners.topRight, box.top(), 2 * corners.topRight, 2 * corners.topRight), 90,
               -90);
    path.arcTo(QRectF(box.right() - 2 * corners.bottomRight, box.bottom() - 2 * corners.bottomRight,
                      2 * corners.bottomRight, 2 * corners.bottomRight),
               0, -90);
    path.arcTo(
        QRectF(box.left(), box.bottom() - 2 * corners.bottomLeft, 2 * corners.bottomLeft, 2 * corners.bottomLeft), 270,
        -90);
    path.arcTo(QRectF(box.left(), box.top(), 2 * corners.topLeft, 2 * corners.topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

ChatBubbleBox::ChatBubbleBox(QColor fill, Corners corners, bool shadow, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_corners(corners), m_shadow(shadow), m_column(new QVBoxLayout(this))
{
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);
    const int shadowRoom = shadow ? kBubbleShadowDepth : 0;
    m_column->setContentsMargins(kBubblePadding, kBubblePadding, kBubblePadding, kBubblePadding + shadowRoom);
    m_column->setSpacing(kBubbleSpacing);
}

void ChatBubbleBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF box = QRectF(rect()).adjusted(0, 0, 0, m_shadow ? -kBubbleShadowDepth : 0);
    if (m_shadow) {
        // Two soft layers under the box rather than a blur, which would
        // make every bubble of a long chat cost a pass of its own.
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawPath(roundedPath(box.translated(0, kBubbleShadowDepth), m_corners));
        painter.setBrush(QColor(0, 0, 0, 10));
        painter.drawPath(roundedPath(box.adjusted(-0.5, 0, 0.5, 1), m_corners));
    }
    painter.setBrush(m_fill);
    painter.drawPath(roundedPath(box, m_corners));
}
