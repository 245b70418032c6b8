#pragma once

class QColor;
class QWidget;

// Colours a screen part sets on a plain Qt widget, for every widget state
// (a disabled label keeps its colour).

// Fills `widget`'s whole area with `color` behind its children.
void fillBackground(QWidget* widget, const QColor& color);
// Draws `widget`'s text (a label's, a button's) in `color`.
void setTextColor(QWidget* widget, const QColor& color);
