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
    // Each corner an arc of its radius, or a point for a square one.
    const auto corner = [](QPainterPath& path, QPointF point, double radius, QPointF arcCorner, double startAngle) {
        if (radius <= 0)
            path.lineTo(point);
        else
            path.arcTo(QRectF(arcCorner, QSizeF(2 * radius, 2 * radius)), startAngle, 90);
    };
    QPainterPath path;
    path.moveTo(box.left() + corners.topLeft, box.top());
    corner(path, box.topLeft(), corners.topLeft, box.topLeft(), 90);
    corner(path, box.bottomLeft(), corners.bottomLeft, QPointF(box.left(), box.bottom() - 2 * corners.bottomLeft), 180);
    corner(path, box.bottomRight(), corners.bottomRight,
           QPointF(box.right() - 2 * corners.bottomRight, box.bottom() - 2 * corners.bottomRight), 270);
    corner(path, box.topRight(), corners.topRight, QPointF(box.right() - 2 * corners.topRight, box.top()), 0);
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
