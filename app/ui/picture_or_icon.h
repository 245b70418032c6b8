#pragma once

#include "app/helpers/asset_image.h"

#include <QColor>
#include <QPixmap>

class QLabel;
class QWidget;

// The picture at `picture` as the resources hold it when the build has it;
// otherwise its stand-in Material icon (picture_stand_in_icons.h) drawn in
// `glyphColor` on a `side` square at `ratio`, kept in the pixmap cache; a
// null pixmap when neither exists.
[[nodiscard]] QPixmap pictureOrIconPixmap(const AssetImage& picture, int side, const QColor& glyphColor, qreal ratio);

// A label showing the picture stretched over it, or its stand-in icon of
// `iconSide` in its middle; empty when neither exists.
[[nodiscard]] QLabel* pictureOrIconLabel(const AssetImage& picture, int iconSide, const QColor& glyphColor,
                                         QWidget* parent = nullptr);

// The colours of the stand-in icons in list rows and cards: what a tap opens
// in the flavor's primary colour, what only informs in grey.
[[nodiscard]] QColor listActionIconColor();
inline constexpr QRgb kListInfoIconColor = 0xFF757575;
