#pragma once

#include "app/config/style/material_icon.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>

class QPainter;

// The system's Material Icons font (fonts-material-design-icons-iconfont,
// installed by scripts/install-deps), the one source of the app's glyph icons.

// The font at `pixelSize` logical pixels; its glyphs fill a square em.
[[nodiscard]] QFont materialIconFont(int pixelSize);

// Whether the font is installed. Without it a glyph would come out as some
// other font's box or letter, so icons are drawn as a plain dot instead.
[[nodiscard]] bool materialIconFontInstalled();

// `icon` centred in `rect` in `color`, as large as the rect's shorter side.
void drawMaterialIcon(QPainter& painter, const QRectF& rect, MaterialIcon icon, const QColor& color);

// `icon` in a `side` square (logical pixels, at `ratio`), drawn once and kept
// in the pixmap cache: lists and bars show the same few icons over and over.
[[nodiscard]] QPixmap materialIconPixmap(MaterialIcon icon, int side, const QColor& color, qreal ratio);
