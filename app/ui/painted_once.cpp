/*
 * Keeps a widget's drawing in a pixmap at the screen's resolution, so a repaint costs one pixmap
 * draw.
 */
#include "app/ui/painted_once.h"

#include <QPainter>
#include <QWidget>

void PaintedOnce::paint(QPainter& painter, const QWidget& widget, const std::function<void(QPainter&)>& draw)
{
    const QSize size = widget.size();
    const qreal ratio = widget.devicePixelRatioF();
    if (size.isEmpty())
        return;
    if (m_picture.isNull() || size != m_size || ratio != m_ratio) {
        // Sized in device pixels: 100 by 40 at ratio 1.5 is 150 by 60, still drawn in 100 by 40
        // coordinates.
        m_picture = QPixmap(size * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter onPicture(&m_picture);
        onPicture.setFont(widget.font());
        draw(onPicture);
        m_size = size;
        m_ratio = ratio;
    }
    painter.drawPixmap(0, 0, m_picture);
}
