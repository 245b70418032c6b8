#pragma once

#include "app/config/style/box_fit.h"

#include <QRectF>
#include <QSizeF>

// Where a picture of `picture` size is drawn for `fit` in `box`, centred; the
// caller clips to the box (Cover, FitWidth, FitHeight and None may reach
// past it). An empty picture or box gives an empty rectangle.
[[nodiscard]] QRectF fittedRect(BoxFit fit, QSizeF picture, QRectF box);
