/*
 * Turns a tile's icon, caption and arrows into plain descriptions of rectangles, colours and
 * texts, without painting anything. Each part takes the area it may use and answers with where its
 * content goes. Texts are measured first with the application's font at the wanted size, then
 * placed by the vertical part of their alignment, so measuring and placing share the same two
 * helpers.
 */
#include "app/ui/tiles/home_card_parts.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/home/tile_model.h"
#include "app/ui/tiles/tile_helpers.h"
#include "app/ui/tiles/tile_sizing.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr double kCardTitleSize = 17;
constexpr double kCardSmallestTitleSize = 12;
constexpr int kCardTitleLines = 2;

QFont cardTextFont(double pixelSize, int weight)
{
    QFont font = QApplication::font();
    // Measuring uses whole pixels, so 16.5 is measured as 17, and at least 1, because Qt rejects a
    // pixel size of zero or less.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The wrapped text's size at `width`.
QSizeF cardWrappedSize(const QFont& font, const QString& text, double width)
{
    // The huge height leaves the width as the only limit, so the result tells how tall the text
    // would be if nothing were cut.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).size();
}

// `height` placed in `area` by the vertical part of `alignment`.
QRectF cardTextPlacedIn(const QRectF& area, double height, int alignment)
{
    // Capping the height first keeps the top from rising above the area. A text 20 high in an area
    // 40 high starts 10 down when centred, 0 at the top and 20 at the bottom.
    height = std::min(height, area.height());
    double top = area.top() + (area.height() - height) / 2;
    if (alignment & Qt::AlignTop)
        top = area.top();
    else if (alignment & Qt::AlignBottom)
        top = area.bottom() - height;
    return {area.left(), top, area.width(), height};
}

} // namespace

QSizeF HomeCardIcon::size(const TileSizing& sizing) const
{
    return {width.value_or(sizing.h(5.5)), height.value_or(sizing.h(5.5))};
}

CardIcon HomeCardIcon::in(const QRectF& rect) const
{
    CardIcon icon{.rect = rect, .tint = color};
    // A remote tile without a usable path of its own falls through to the local name. A local name
    // with a slash is taken as an asset path as it stands; one without goes through flavorImage.
    if (tile.remote && tile.iconPath && !UIHelper::isStringNOE(*tile.iconPath))
        icon.url = *tile.iconPath;
    else if (iconPath && !UIHelper::isStringNOE(*iconPath))
        icon.picture = iconPath->contains(u'/') ? AssetImage{*iconPath} : AssetHelper::flavorImage(*iconPath);
    else
        icon.picture = UIHelper::getTileIcon(tile.type);
    return icon;
}

CardIcon HomeCardIcon::centredIn(const QRectF& area, const TileSizing& sizing) const
{
    // Width and height are capped separately, so a 40 by 40 icon in an area of 100 by 30 gets a
    // rectangle of 40 by 30.
    const QSizeF wanted = size(sizing).boundedTo(area.size());
    return in(QRectF(area.center() - QPointF(wanted.width() / 2, wanted.height() / 2), wanted));
}

CardText HomeCardTitle::in(const QRectF& area, const TileSizing& sizing, int alignment) const
{
    const double largest = sizing.sp(fontSize.value_or(kCardTitleSize));
    // A requested size already under the usual minimum becomes its own minimum, so it is tried
    // once and not enlarged.
    const double smallest = std::min(largest, sizing.sp(kCardSmallestTitleSize));
    double size = largest;
    QSizeF needed;
    // From 17 down to 12 this tries six sizes at most. With a largest size of 17.5 it stops at
    // 12.5, since 11.5 would pass the minimum. When nothing fits, the last size tried is kept and
    // the placing helper caps its height.
    for (;; size -= 1) {
        const QFont font = cardTextFont(size, 600);
        needed = cardWrappedSize(font, title, area.width());
        // The width is checked too because wrapping breaks only between words: one long word can
        // be wider than the area while its height fits.
        const bool fits =
            needed.height() <= std::min(area.height(), kCardTitleLines * QFontMetricsF(font).lineSpacing()) &&
            needed.width() <= area.width();
        if (fits || size - 1 < smallest)
            break;
    }
    return {.rect = cardTextPlacedIn(area, needed.height(), alignment),
            .text = title,
            .fontSize = size,
            .color = color,
            .alignment = alignment,
            .maxLines = kCardTitleLines};
}

double HomeCardArrow::height(const TileSizing& sizing) const
{
    return size.value_or(sizing.h(1.5));
}

QList<CardChevron> HomeCardArrow::in(const QRectF& box, const TileSizing& sizing) const
{
    const double side = height(sizing);
    const int count = singleArrow ? 1 : 2;
    const double top = alignCenter ? box.center().y() - side / 2 : box.bottom() - side;
    // Two chevrons with a side of 10 in a box ending at 100 start at 80 and 90; a single one
    // starts at 90.
    const double left = hideSpacer ? box.left() : box.right() - count * side;
    QList<CardChevron> chevrons;
    for (int i = 0; i < count; ++i)
        chevrons.push_back({.rect = QRectF(left + i * side, top, side, side), .color = color});
    return chevrons;
}

CardText plainCardText(const QString& text, double fontSize, tk::Color color, const QRectF& area, int alignment,
                       int maxLines)
{
    const QFont font = cardTextFont(fontSize, 600);
    double height = cardWrappedSize(font, text, area.width()).height();
    // Zero means no limit. With two lines of 20 allowed, a text measured at 60 is placed as if it
    // were 40 high.
    if (maxLines > 0)
        height = std::min(height, maxLines * QFontMetricsF(font).lineSpacing());
    // A text taller than its place starts at its top rather than spilling
    // over both edges.
    if (height > area.height())
        alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    return {.rect = cardTextPlacedIn(area, height, alignment),
            .text = text,
            .fontSize = fontSize,
            .color = color,
            .alignment = alignment,
            .maxLines = maxLines};
}
