#pragma once

#include <QStaticText>
#include <Qt>

class QFont;
class QPainter;
class QRect;
class QString;

// `text` laid out once in `font` as plain text, for a part that paints it on
// every repaint: drawn again, only its glyphs are drawn.
[[nodiscard]] QStaticText preparedLine(const QString& text, const QFont& font);

// Draws `line` in `area` as QPainter::drawText would with `alignment` (left,
// right or centred across; top or centred down), in the painter's pen. The
// painter's font is to be the one `line` was prepared in, or the line is
// laid out again.
void drawPreparedLine(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QStaticText& line);
