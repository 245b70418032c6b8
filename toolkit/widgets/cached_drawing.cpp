/*
 * Paints pictures at device resolution and reuses them through Qt's shared pixmap cache, drawing
 * only on a miss.
 */
#include "toolkit/widgets/cached_drawing.h"

#include <QPainter>
#include <QPixmapCache>

namespace tk {

QPixmap drawnPixmap(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    QPixmap drawn(size * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return drawn;
}

QPixmap cachedDrawing(const QString& key, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    // Size and ratio join the key so that variants stay apart: "card" at 40 by 20 and ratio 2
    // becomes "card:40x20@2".
    const QString fullKey = key + QStringLiteral(":%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap drawn;
    if (QPixmapCache::find(fullKey, &drawn))
        return drawn;
    drawn = drawnPixmap(size, ratio, draw);
    QPixmapCache::insert(fullKey, drawn);
    return drawn;
}

} // namespace tk
