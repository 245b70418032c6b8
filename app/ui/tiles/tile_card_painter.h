#pragma once

#include "app/ui/tiles/tile_card_paint.h"

#include <QImage>

class QPainter;

// Paints the parts of a tile card.
namespace TileCardPainter {

void paintBox(QPainter& painter, const CardBox& box);
// `image` fitted into the icon's box keeping its proportions, tinted when
// the icon has a tint.
void paintIcon(QPainter& painter, const CardIcon& icon, const QImage& image);
void paintText(QPainter& painter, const CardText& text);
void paintChevron(QPainter& painter, const CardChevron& chevron);

// The built-in picture at `picture` or its stand-in icon, made once per
// process; the flavor's "courses.png" when neither exists.
[[nodiscard]] const QImage& builtInPicture(const AssetImage& picture);

} // namespace TileCardPainter
