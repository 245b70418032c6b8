#pragma once

#include "app/helpers/asset_image.h"

class QLabel;

// `image` fitted into a square of `side`, drawn at the screen's pixel ratio.
// A new parentless label of that fixed size.
[[nodiscard]] QLabel* assetPicture(const AssetImage& image, int side);
