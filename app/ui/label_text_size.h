#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QSize>
#include <QString>

#include <cmath>

// The room a one-line plain-text QLabel takes for `text` in `font` (its
// exact text box, rounded up), for widgets that paint such lines themselves
// and must take the same room.
[[nodiscard]] inline QSize labelTextSize(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return {int(std::ceil(metrics.horizontalAdvance(text))), int(std::ceil(metrics.height()))};
}
