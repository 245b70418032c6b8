#pragma once

#include <QRect>

namespace player {

// The largest rectangle of `aspectRatio` (width over height) that fits in
// `area`, centred in it.
[[nodiscard]] inline QRect aspectFit(const QSize& area, double aspectRatio)
{
    QSize size(area.width(), int(area.width() / aspectRatio));
    if (size.height() > area.height())
        size = QSize(int(area.height() * aspectRatio), area.height());
    return {QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

} // namespace player
