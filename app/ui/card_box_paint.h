#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

class QPainter;
class QWidget;

// The picture of a white card of `size` (in device-independent pixels, at
// `ratio`) with corners of `radius` and a 1 px edge in `border`, drawn once
// and kept: the box paintCardBox paints.
[[nodiscard]] QPixmap cardBoxPicture(QSize size, qreal ratio, double radius, const QColor& border);

// Draws `box`, the picture of a white card with corners of `radius` and an
// edge at most 2 px wide, with its top left at `at`. Blending every pixel of
// a card-sized picture is most of what painting a box costs, and all but its
// rim is plain white: the rim, which holds the corners and the edge, is
// blended strip by strip and the rest filled.
void drawCardPicture(QPainter& painter, QPoint at, const QPixmap& box, double radius);

// Paints `widget`'s area inside its contents margins as a white card with
// corners of `radius` and a 1 px edge in `border`; for cards that paint
// their own box.
void paintCardBox(QWidget* widget, double radius, const QColor& border);

// Has `widget` paint that card box under its children on every paint, for a
// card whose class paints nothing of its own. Cheaper than a style sheet,
// which puts every child of the card under the style sheet's style.
void paintCardBoxBehind(QWidget* widget, double radius, const QColor& border);
