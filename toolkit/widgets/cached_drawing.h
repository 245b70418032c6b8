#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace tk {

// What `draw` paints, antialiased, on a new transparent pixmap of `size` (in
// device-independent pixels, at `ratio`): the drawing the caches of list
// parts keep.
[[nodiscard]] QPixmap drawnPixmap(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);

// What `draw` paints on a transparent pixmap of `size` (in device-independent
// pixels, at `ratio`), kept in the pixmap cache under `key`: the rows of a list
// share their boxes and pictures, and drawing them smoothly each time is most
// of what painting the rows costs.
[[nodiscard]] QPixmap cachedDrawing(const QString& key, QSize size, qreal ratio,
                                    const std::function<void(QPainter&)>& draw);

} // namespace tk
