/*
 * Hands a Color's packed ARGB value to Qt.
 */
#pragma once

#include "toolkit/color/color.h"

#include <QColor>

namespace tk {

[[nodiscard]] inline QColor toQColor(Color color)
{
    // QColor::fromRgb would ignore the alpha.
    return QColor::fromRgba(color.argb());
}

} // namespace tk
