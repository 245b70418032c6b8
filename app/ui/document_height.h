#pragma once

#include <QTextDocument>

#include <cmath>

// How tall `text` lays out at `width`, leaving the width it is laid out at
// as it was: what a text browser's height for a width is.
[[nodiscard]] inline int documentHeightAt(QTextDocument& text, int width)
{
    const qreal kept = text.textWidth();
    text.setTextWidth(width);
    const int height = int(std::ceil(text.size().height()));
    text.setTextWidth(kept);
    return height;
}
