#pragma once

#include "app/helpers/asset_image.h"

#include <QColor>
#include <QPixmap>

// The picture at `picture` as the resources hold it when the build has it;
// otherwise its stand-in Material icon (picture_stand_in_icons.h) drawn in
// `glyphColor` on a `side` square at `ratio`, kept in the pixmap cache; a
// null pixmap when neither exists.
[[nodiscard]] QPixmap pictureOrIconPixmap(const AssetImage& picture, int side, const QColor& glyphColor, qreal ratio);
