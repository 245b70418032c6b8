#include "toolkit/overlay/bottom_sheet_route.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tk {

BottomSheetRoute::BottomSheetRoute(QWidget* content, BottomSheetOptions options)
    : PopupRoute(content, options.isDismissible), m_options(options)
{}

QRect BottomSheetRoute::restingGeometry() const
{
    if (!content())
        return {};
    const int width = std::min(this->width(), kMaxWidth);
    const int maxHeight = m_options.isScrollControlled ? height() : height() * 9 / 16;
    const int wanted =
        content()->hasHeightForWidth() ? content()->heightForWidth(width) : content()->sizeHint().height();
    const int sheetHeight = std::min(wanted, maxHeight);
    return QRect((this->width() - width) / 2, height() - sheetHeight, width, sheetHeight);
}

QRect BottomSheetRoute::contentGeometry() const
{
    return restingGeometry().translated(0, m_dragOffset);
}

void BottomSheetRoute::paintSurface(QPainter& painter)
{
    const QRectF sheet = contentGeometry();
    const double radius = m_options.topCornerRadius;
    // Rounded at the top only: the bottom corners run off the edge.
    QPainterPath path;
    path.addRoundedRect(sheet.adjusted(0, 0, 0, radius), radius, radius);
    painter.setClipRect(sheet);
    painter.fillPath(path, m_options.backgroundColor);
}

void BottomSheetRoute::mousePressEvent(QMouseEvent* event)
{
    const int y = int(event->position().y());
    if (m_options.enableDrag && event->button() == Qt::LeftButton &&
        contentGeometry().contains(event->position().toPoint())) {
        event->accept();
        m_dragStart = y - m_dragOffset;
        return;
    }
    PopupRoute::mousePressEvent(event);
}

void BottomSheetRoute::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragStart)
        return;
    event->accept();
    setDragOffset(std::max(0, int(event->position().y()) - *m_dragStart));
}

void BottomSheetRoute::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragStart) {
        PopupRoute::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    m_dragStart.reset();
    if (m_dragOffset * 2 > restingGeometry().height() && isCurrent()) {
        navigator()->pop();
        return;
    }
    setDragOffset(0);
}

void BottomSheetRoute::setDragOffset(int offset)
{
    m_dragOffset = offset;
    layOutContent();
    update();
}

} // namespace tk
