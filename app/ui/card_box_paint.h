#pragma once

#include <QColor>

class QWidget;

// Paints `widget`'s whole area as a white card with corners of `radius` and
// a 1 px edge in `border`; for cards that paint their own box.
void paintCardBox(QWidget* widget, double radius, const QColor& border);
