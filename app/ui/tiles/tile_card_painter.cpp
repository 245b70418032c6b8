/*
 * Turns the parts of a laid-out tile card into QPainter calls and keeps the built-in pictures. A
 * box goes down as shadows, then fill, then border, with one helper building the rounded outline
 * for all three. The other paint calls draw one part each, so the order of calls decides what
 * covers what. Built-in pictures share one cache that is filled on first request and lives as long
 * as the process.
 */
#include "app/ui/tiles/tile_card_painter.h"

#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/color/qcolor.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A stand-in icon is drawn once at this many pixels, sharp in a tile's icon
// box on a screen of twice the usual density.
constexpr int kTileStandInIconSide = 96;

// The stand-in icons take the tiles' text colour, else the primary colour.
QColor tileStandInIconColor()
{
    // Reads the flavor-wide tileStyle, not a tile's own style. builtInPicture caches by asset name
    // alone, so the colour must not depend on which tile asks first.
    const FlavorConfig& config = FlavorConfig::instance();
    const std::optional<tk::Color> text =
        config.tileStyle && config.tileStyle->textStyle ? config.tileStyle->textStyle->color : std::nullopt;
    return tk::toQColor(text.value_or(config.primaryColor.value_or(tk::Color(0xFF000000))));
}

// Shadows are drawn as a few widening translucent layers: close to a blur at
// a fraction of its cost, which matters with a grid of many cards.
constexpr int kCardShadowLayers = 4;

// Runs clockwise from the top-left, each arc starting where the line before it ends. Radii are cut
// to half the shorter side so that neighbouring corners cannot overlap: in a 100 by 20 rectangle a
// radius of 16 becomes 10.
QPainterPath cardRoundedPath(const QRectF& rect, const CornerRadii& radii)
{
    const double limit = std::min(rect.width(), rect.height()) / 2;
    const double tl = std::min(radii.topLeft, limit);
    const double tr = std::min(radii.topRight, limit);
    const double br = std::min(radii.bottomRight, limit);
    const double bl = std::min(radii.bottomLeft, limit);
    QPainterPath path;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

// Alignment runs from -1 to 1 with 0 at the centre: from a left edge of 0 and a width of 100, x =
// 1 gives 50 + 50 = 100.
QPointF cardPointOf(const QRectF& rect, const Alignment& alignment)
{
    return {rect.center().x() + alignment.x * rect.width() / 2, rect.center().y() + alignment.y * rect.height() / 2};
}

QBrush cardGradientBrush(const QRectF& rect, const LinearGradient& gradient)
{
    QLinearGradient brush(cardPointOf(rect, gradient.begin), cardPointOf(rect, gradient.end));
    const qsizetype count = gradient.colors.size();
    for (qsizetype i = 0; i < count; ++i) {
        // Colours without a stop of their own are spread evenly: three colours and no stops land
        // at 0, 0.5 and 1. A single colour is kept apart, as count - 1 would divide by zero.
        const double stop = i < gradient.stops.size() ? gradient.stops[i]
                            : count == 1              ? 0.0
                                                      : double(i) / double(count - 1);
        brush.setColorAt(std::clamp(stop, 0.0, 1.0), tk::toQColor(gradient.colors[i]));
    }
    brush.setSpread(QGradient::PadSpread);
    return brush;
}

void paintCardShadow(QPainter& painter, const CardBox& box, const BoxShadow& shadow)
{
    QColor colour = tk::toQColor(shadow.color);
    const double blur = shadow.blurRadius;
    const QRectF base =
        box.rect.translated(shadow.offset)
            .adjusted(-shadow.spreadRadius, -shadow.spreadRadius, shadow.spreadRadius, shadow.spreadRadius);
    // A blur of 8 gives four layers grown by -4, -2, 0 and 2 px, darkest where all overlap.
    // Sharing out the alpha keeps the stack near the wanted one: 0.4 becomes 0.1 a layer, about
    // 0.34 together. Without blur, one ungrown layer carries it all.
    const int layers = blur > 0 ? kCardShadowLayers : 1;
    colour.setAlphaF(colour.alphaF() / layers);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < layers; ++i) {
        const double grow = blur * (double(i) / layers - 0.5);
        CornerRadii radii = box.radii;
        // Corners grow with their layer. The floor at 0 is for the shrunken ones, where a radius
        // of 3 less 4 would go negative.
        for (double* r : {&radii.topLeft, &radii.topRight, &radii.bottomRight, &radii.bottomLeft})
            *r = std::max(0.0, *r + grow);
        painter.drawPath(cardRoundedPath(base.adjusted(-grow, -grow, grow, grow), radii));
    }
}

} // namespace

void TileCardPainter::paintBox(QPainter& painter, const CardBox& box)
{
    for (const BoxShadow& shadow : box.shadows)
        paintCardShadow(painter, box, shadow);
    const QPainterPath path = cardRoundedPath(box.rect, box.radii);
    painter.setPen(Qt::NoPen);
    if (box.gradient && !box.gradient->colors.isEmpty())
        painter.fillPath(path, cardGradientBrush(box.rect, *box.gradient));
    else if (box.color)
        painter.fillPath(path, tk::toQColor(*box.color));
    if (box.borderWidth > 0) {
        // The pen is centred on its path, so the path moves in by half the width to keep the
        // stroke inside the box.
        const double half = box.borderWidth / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(tk::toQColor(box.borderColor), box.borderWidth));
        painter.drawPath(cardRoundedPath(box.rect.adjusted(half, half, -half, -half), box.radii));
    }
}

void TileCardPainter::paintIcon(QPainter& painter, const CardIcon& icon, const QImage& image)
{
    if (image.isNull() || icon.rect.isEmpty())
        return;
    const QSizeF fitted = QSizeF(image.size()).scaled(icon.rect.size(), Qt::KeepAspectRatio);
    const QRectF target(icon.rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    if (!icon.tint) {
        painter.drawImage(target, image);
        return;
    }
    // The tint goes onto a copy, leaving the caller's image as it was. SourceIn keeps the image's
    // alpha and replaces its colours.
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&tinted);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(tinted.rect(), tk::toQColor(*icon.tint));
    tint.end();
    painter.drawImage(target, tinted);
}

void TileCardPainter::paintText(QPainter& painter, const CardText& text)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(std::lround(text.fontSize))));
    font.setWeight(QFont::Weight(text.weight));
    painter.setFont(font);
    painter.setPen(tk::toQColor(text.color));
    // Only the clip is limited to maxLines; the text is still laid out in its full rectangle. Two
    // lines at 20 px spacing show at most 40 px, and a maxLines of 0 sets no limit.
    QRectF clip = text.rect;
    if (text.maxLines > 0)
        clip.setHeight(std::min(clip.height(), text.maxLines * QFontMetricsF(font).lineSpacing()));
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.drawText(text.rect, text.alignment | Qt::TextWordWrap, text.text);
    painter.restore();
}

void TileCardPainter::paintChevron(QPainter& painter, const CardChevron& chevron)
{
    const QRectF& r = chevron.rect;
    QPen pen(tk::toQColor(chevron.color), std::max(1.0, r.height() * 0.16));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF points[] = {{r.left() + r.width() * 0.32, r.top() + r.height() * 0.12},
                              {r.left() + r.width() * 0.7, r.top() + r.height() * 0.5},
                              {r.left() + r.width() * 0.32, r.top() + r.height() * 0.88}};
    painter.drawPolyline(points, 3);
}

const QImage& TileCardPainter::builtInPicture(const AssetImage& picture)
{
    static QHash<QString, QImage> pictures;
    const auto found = pictures.constFind(picture.assetName);
    if (found != pictures.constEnd())
        return *found;
    // The result is stored under the requested name even when it is the fallback, so a missing
    // picture is looked for once. The recursion is one step deep, because the courses picture has
    // no fallback of its own.
    QImage image = pictureOrIconPixmap(picture, kTileStandInIconSide, tileStandInIconColor(), 1).toImage();
    if (image.isNull() && picture != AssetHelper::courses())
        image = builtInPicture(AssetHelper::courses());
    return *pictures.insert(picture.assetName, image);
}
