#pragma once

#include "app/config/style/text_style.h"

class QWidget;

// Draws `widget`'s text (a label's) in `style`: the theme's font at the
// style's size (14 when it has none) times the window's text scale, its
// weight and its colour; what the style leaves out keeps the widget's own.
void applyTextStyle(QWidget* widget, const TextStyle& style);
