#pragma once

#include <QColor>

class QWidget;

// Paints `widget`'s area inside its contents margins as a white card with
// corners of `radius` and a 1 px edge in `border`; for cards that paint
// their own box.
void paintCardBox(QWidget* widget, double radius, const QColor& border);

// Has `widget` paint that card box under its children on every paint, for a
// card whose class paints nothing of its own. Cheaper than a style sheet,
// which puts every child of the card under the style sheet's style.
void paintCardBoxBehind(QWidget* widget, double radius, const QColor& border);
