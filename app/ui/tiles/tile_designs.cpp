/*
 * Lays out a tile card for a chosen design: from a tile, a cell size and a sizing it works out
 * boxes, icons, texts and arrows, and draws nothing itself. A theme number is first mapped to a
 * design, whose function then fills a fresh DesignDraft, and the draft's paint is returned.
 * Style-driven designs resolve a TileStyle and add their frame first; the others take fixed looks
 * from constants and the primary colour. Coordinates are local to the cell, with 0,0 at its
 * top-left corner, and boxes are added from back to front.
 */
#include "app/ui/tiles/tile_designs.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/records/tile_style.h"
#include "app/models/home/tile_model.h"
#include "app/ui/tiles/home_card_parts.h"
#include "app/ui/tiles/tile_helpers.h"
#include "app/ui/tiles/tile_sizing.h"

#include <map>

namespace {

constexpr tk::Color kDesignBlack(0xFF000000);
constexpr tk::Color kDesignWhite(0xFFFFFFFF);
constexpr tk::Color kDesignGrey800(0xFF424242);
constexpr tk::Color kDesignGrey900(0xFF212121);
constexpr tk::Color kDesignBlack54(0x8A000000);
constexpr tk::Color kDesignSoftShadow(0x1E7EC6DC);
constexpr double kDesignCardRadius = 10;
constexpr int kDesignCentred = Qt::AlignCenter;
constexpr int kDesignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

// Black stands in for a flavor without a primary colour, so the designs can use the result without
// a check.
tk::Color designPrimary()
{
    return FlavorConfig::instance().primaryColor.value_or(kDesignBlack);
}

// What a design is drawn from.
struct DesignDraft {
    // Tile and sizing are held by reference, so a draft must not outlive the call that was given
    // them. layoutTileDesign hands back only the paint.
    const TileModel& tile;
    QSizeF cell;
    const TileSizing& sizing;
    TileCardPaint paint;

    void add(const CardText& text) { paint.texts.push_back(text); }
    void add(const CardIcon& icon) { paint.icons.push_back(icon); }
    void add(const QList<CardChevron>& chevrons) { paint.chevrons.append(chevrons); }
};

QRectF insetDesignCell(const DesignDraft& design, double sides, double topBottom)
{
    return QRectF(QPointF(0, 0), design.cell).adjusted(sides, topBottom, -sides, -topBottom);
}

tk::Color styleTitleColor(const TileStyle& style)
{
    return style.textStyle && style.textStyle->color ? *style.textStyle->color : kDesignBlack;
}

std::optional<double> styleTitleSize(const TileStyle& style)
{
    return style.textStyle ? style.textStyle->fontSize : std::nullopt;
}

// The frame of the style-driven designs, added to the paint; returns the
// card's rectangle. `alwaysBorder` is ThemeMirrowbyTile's own rule.
QRectF tileStyleCard(DesignDraft& design, const TileStyle& style, bool outerInset = true, bool alwaysBorder = false)
{
    // This runs before a design adds boxes of its own, so that the frame lies beneath them. Only
    // themeFour drops the inset and lets the card fill the cell.
    const QRectF rect = outerInset ? insetDesignCell(design, design.sizing.w(0.5), design.sizing.h(0.5))
                                   : QRectF(QPointF(0, 0), design.cell);
    CardBox box{.rect = rect, .radii = CornerRadii::all(kDesignCardRadius)};
    // A gradient without colours counts as none, so the card still gets a fill: the style's
    // background, or white.
    if (style.gradient && !style.gradient->colors.isEmpty())
        box.gradient = style.gradient;
    else
        box.color = style.backgroundColor.value_or(kDesignWhite);
    // An unset list brings the default shadow in the primary colour at 40%, while a list that is
    // set but empty means no shadow.
    box.shadows = style.boxShadow.value_or(QList{UIHelper::tileShadow(designPrimary().withOpacity(0.4))});
    if (alwaysBorder || !style.hideBorder.value_or(false)) {
        // strokeRadius serves as the line width. Unset, it means 1, but 0 under alwaysBorder, and
        // TileCardPainter::paintBox strokes nothing at 0. An unset hideBorder counts as false.
        box.borderWidth = style.strokeRadius.value_or(alwaysBorder ? 0 : 1);
        box.borderColor = style.strokeColor.value_or(designPrimary());
    }
    design.paint.boxes.push_back(box);
    design.paint.tapArea = rect;
    return rect;
}

// Arrows at the bottom-right of `part`, 7 in from the right and 10 up.
void footArrows(DesignDraft& design, const QRectF& part, const HomeCardArrow& arrow)
{
    // A bottom edge of 200 and arrows 12 high give a strip from 178 to 190. Callers that keep
    // contents clear of it reserve at least the arrow height plus these 10 px.
    const double side = arrow.height(design.sizing);
    design.add(arrow.in(QRectF(part.left(), part.bottom() - 10 - side, part.width() - 7, side), design.sizing));
}

enum class RowTitle { Fitted, Text };

// The row of ThemeOneTile and the fixed row cards: the icon part, then a
// column of a 5 px gap, the title midway and the arrows at the foot.
struct RowCard {
    int iconShare;
    int titleShare;
    HomeCardIcon icon;
    tk::Color titleColour;
    // In sp for a fitted title, in logical pixels for a plain text.
    std::optional<double> titleSize;
    RowTitle titleKind = RowTitle::Fitted;
    std::optional<HomeCardArrow> arrow;
};

// Shares of 3 and 5 split a 160 px card into 60 for the icon and 100 for the column. The title
// gets what the gap, the 8 px margins and the arrows leave: in a card 100 high with arrows 12
// high, 95 - 16 - 22 = 57 px.
void rowContent(DesignDraft& design, const QRectF& card, const RowCard& row)
{
    const double iconWidth = card.width() * row.iconShare / (row.iconShare + row.titleShare);
    design.add(row.icon.centredIn(QRectF(card.left(), card.top(), iconWidth, card.height()), design.sizing));
    const QRectF column(card.left() + iconWidth, card.top() + 5, card.width() - iconWidth, card.height() - 5);
    double arrows = 0;
    if (row.arrow) {
        arrows = row.arrow->height(design.sizing) + 10;
        footArrows(design, column, *row.arrow);
    }
    const QRectF titleArea = column.adjusted(8, 8, -8, -8 - arrows);
    // A Text row must set titleSize, as it is read directly here; a Fitted row may leave it empty.
    if (row.titleKind == RowTitle::Text)
        design.add(plainCardText(design.tile.title, *row.titleSize, row.titleColour, titleArea, kDesignLeftCentred));
    else
        design.add(HomeCardTitle{design.tile.title, row.titleColour, row.titleSize}.in(titleArea, design.sizing,
                                                                                       kDesignLeftCentred));
}

// An unset showArrow counts as off. Callers add the arrows and reserve room for them only when
// this returns a value.
std::optional<HomeCardArrow> arrowWhen(const TileStyle& style, HomeCardArrow arrow = {.color = kDesignBlack})
{
    return style.showArrow.value_or(false) ? std::optional(arrow) : std::nullopt;
}

void themeOne(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    const QRectF card = tileStyleCard(design, style);
    rowContent(design, card,
               {3, 5, HomeCardIcon{design.tile, design.tile.iconPath, {}, {}, style.imageColor}, styleTitleColor(style),
                styleTitleSize(style), RowTitle::Fitted, arrowWhen(style)});
}

// Stacks icon, title and arrows from the top down. The icon keeps its own height and the title
// takes what is left, so a taller icon or taller arrows shrink the title's area.
void themeTwo(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    const QRectF card = tileStyleCard(design, style);
    const HomeCardIcon icon{design.tile, design.tile.iconPath, {}, {}, style.imageColor};
    const QSizeF iconSize = icon.size(design.sizing);
    const QRectF iconArea(card.left(), card.top() + 10, card.width(), iconSize.height());
    design.add(icon.centredIn(iconArea, design.sizing));
    double bottom = card.bottom();
    if (const auto arrow = arrowWhen(style)) {
        footArrows(design, card, *arrow);
        // Takes off the 10 px below the arrows, their height and a 5 px gap above them: 27 px for
        // arrows 12 high.
        bottom -= 5 + arrow->height(design.sizing) + 10;
    }
    // Starts 13 px below the icon, a 5 px gap and an 8 px margin, and ends 8 px above `bottom`;
    // together these are the 21 px taken off the height.
    const QRectF titleArea(card.left() + 8, iconArea.bottom() + 5 + 8, card.width() - 16,
                           bottom - iconArea.bottom() - 5 - 16);
    design.add(HomeCardTitle{design.tile.title, styleTitleColor(style), styleTitleSize(style).value_or(15)}.in(
        titleArea, design.sizing, kDesignCentred));
}

void themeThree(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    const QRectF card = tileStyleCard(design, style);
    // White is the default here, not styleTitleColor's black, because the title sits on the strip
    // in the primary colour.
    const tk::Color textColour = style.textStyle && style.textStyle->color ? *style.textStyle->color : kDesignWhite;
    const HomeCardTitle title{design.tile.title, textColour, styleTitleSize(style).value_or(15)};
    // The strip follows the title's height.
    CardText text = title.in(QRectF(card.left() + 8, card.top(), card.width() - 16, card.height() / 2), design.sizing,
                             Qt::AlignHCenter | Qt::AlignBottom);
    // The title was laid out in half the card only to learn its height; now the strip is built
    // around it and the text moved inside. A text 30 px high makes a strip of 54, with 12 px above
    // and below.
    const double stripHeight = text.rect.height() + 24;
    const QRectF strip(card.left(), card.bottom() - stripHeight, card.width(), stripHeight);
    text.rect.moveTop(strip.top() + 12);
    design.paint.boxes.push_back(
        {.rect = strip, .radii = {0, 0, kDesignCardRadius, kDesignCardRadius}, .color = designPrimary()});
    design.add(text);
    const QRectF iconArea(card.left(), card.top() + 10, card.width(), strip.top() - 10 - card.top() - 10);
    design.add(
        HomeCardIcon{design.tile, design.tile.iconPath, {}, {}, style.imageColor}.centredIn(iconArea, design.sizing));
}

void themeFour(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    // The 15 px side margins apply to the contents only; the box and tap area that tileStyleCard
    // has stored keep the full cell. A 190 px cell leaves 160 px: 100 for title and arrows, 60 for
    // the icon.
    const QRectF card = tileStyleCard(design, style, false).adjusted(15, 0, -15, 0);
    const double leftWidth = card.width() * 5 / 8;
    const QRectF left(card.left(), card.top(), leftWidth, card.height());
    const QRectF right(left.right(), card.top(), card.width() - leftWidth, card.height());
    double arrows = 0;
    if (const auto arrow = arrowWhen(style, {.color = kDesignBlack, .hideSpacer = true})) {
        const double side = arrow->height(design.sizing);
        design.add(arrow->in(QRectF(left.left(), left.bottom() - 20 - side, left.width(), side), design.sizing));
        arrows = side + 20;
    }
    design.add(HomeCardTitle{design.tile.title, styleTitleColor(style), styleTitleSize(style)}.in(
        QRectF(left.left(), left.top() + 10, left.width(), left.height() - 10 - arrows), design.sizing,
        kDesignLeftCentred));
    const HomeCardIcon icon{design.tile, design.tile.iconPath, {}, {}, style.imageColor};
    // Bounded so that a large icon stays within the right part. It then stands against the right
    // edge, 20 px up, level with the foot of the arrows.
    const QSizeF size = icon.size(design.sizing).boundedTo(right.size());
    design.add(icon.in(
        QRectF(right.right() - size.width(), right.bottom() - 20 - size.height(), size.width(), size.height())));
}

// The tab is measured from its icon, h(3) plus 8 px above and below, and the rest follows from the
// tab: the title's area ends 8 px above it, and the arrow at the card's right edge is centred on
// its middle.
void themeFive(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    const QRectF card = tileStyleCard(design, style);
    const double iconSide = design.sizing.h(3);
    const double tabHeight = iconSide + 16;
    const QRectF tab(card.left(), card.bottom() - 10 - tabHeight, design.sizing.w(30), tabHeight);
    design.paint.boxes.push_back({.rect = tab, .radii = {0, 20, 20, 0}, .color = kDesignBlack54});
    design.add(HomeCardIcon{design.tile, design.tile.iconPath, iconSide, iconSide, style.imageColor}.in(
        QRectF(tab.right() - 15 - iconSide, tab.top() + 8, iconSide, iconSide)));
    if (const auto arrow = arrowWhen(style, {.color = kDesignBlack, .size = 12, .alignCenter = true})) {
        const double box = design.sizing.h(4);
        design.add(arrow->in(QRectF(card.right() - 7 - box, tab.center().y() - box / 2, box, box), design.sizing));
    }
    design.add(HomeCardTitle{design.tile.title, styleTitleColor(style), styleTitleSize(style).value_or(15)}.in(
        QRectF(card.left() + 8, card.top() + 8, card.width() - 16, tab.top() - card.top() - 16), design.sizing,
        kDesignLeftCentred));
}

// The fixed row cards' own looks.
struct FixedRow {
    // The insets are already scaled by TileSizing. Both boxes leave their rectangles unset until
    // fixedRowCard knows the cell.
    double insetW;
    double insetH;
    CardBox card;
    // ThemeEightTile and ThemeNineTile draw a second box over the first.
    std::optional<CardBox> inner;
    int iconShare;
    int titleShare;
    tk::Color titleColour;
    // Set for a plain text title of this size in sp.
    std::optional<double> textSize;
    // The colour of HomeCardArrow; none for the chevron pair.
    std::optional<tk::Color> arrowColour;
};

// Everything in which the fixed rows differ is chosen here from the design and the primary colour;
// no TileStyle plays a part. The returned values are positional, and the icon and title shares are
// both int, so swapping them would still compile.
FixedRow fixedRowOf(TileDesign design, const TileSizing& sizing)
{
    const tk::Color p = designPrimary();
    const CardBox white{.radii = CornerRadii::all(kDesignCardRadius), .color = kDesignWhite};
    const auto bordered = [&white](double width, tk::Color colour, QList<BoxShadow> shadows = {}) {
        CardBox box = white;
        box.borderWidth = width;
        box.borderColor = colour;
        box.shadows = std::move(shadows);
        return box;
    };
    const CardBox primaryFill{.radii = CornerRadii::all(kDesignCardRadius), .color = p};
    // This gradient is translucent and lets the white box beneath show through, so it relies on
    // being added after that box.
    const auto layered = [&](double innerRadius, double from, double to) {
        return CardBox{.radii = CornerRadii::all(innerRadius),
                       .gradient = UIHelper::tileGradient(p.withOpacity(from), p.withOpacity(to)),
                       .borderWidth = 1,
                       .borderColor = p};
    };
    const CardBox softWhite = bordered(0, kDesignWhite, {UIHelper::tileShadow(kDesignSoftShadow)});
    const double sW = sizing.w(0.5);
    const double sH = sizing.h(0.5);
    switch (design) {
    case TileDesign::ThemeSevenTile:
        return {sW, sH, primaryFill, {}, 2, 3, kDesignWhite, {}, kDesignWhite};
    case TileDesign::ThemeEightTile:
        return {sizing.w(1),  sizing.h(1), softWhite, layered(kDesignCardRadius, 0.75, 0.15), 2, 3,
                kDesignBlack, 14,          {}};
    case TileDesign::ThemeNineTile:
        return {sizing.w(1), sizing.h(1), softWhite, layered(20, 0.25, 0.06), 2, 3, kDesignBlack, 15.5, {}};
    case TileDesign::ThemeTenTile:
        return {sW, sH, bordered(1.5, kDesignGrey800), {}, 3, 5, p, {}, kDesignBlack};
    case TileDesign::ThemeElevenTile:
        return {sW, sH, bordered(0, kDesignWhite, {UIHelper::tileShadow(p.withOpacity(0.3))}), {}, 3, 5, p, {}, p};
    case TileDesign::ThemeTwelveTile:
        return {sW, sH, bordered(1, p), {}, 3, 5, p, {}, p};
    case TileDesign::ThemeThirteenTile:
        return {sW, sH, primaryFill, {}, 2, 3, kDesignBlack, {}, kDesignBlack};
    case TileDesign::ThemeFourteenTile:
        return {sW, sH, bordered(1.25, kDesignGrey900), {}, 2, 3, kDesignGrey900, {}, kDesignGrey900};
    // ThemeSixTile ends up here, as does any other design that has no case here or in
    // layoutTileDesign.
    default:
        return {sW, sH,          bordered(1, p, {UIHelper::tileShadow(p.withOpacity(0.4))}), {}, 3, 5, kDesignBlack,
                {}, kDesignBlack};
    }
}

void fixedRowCard(DesignDraft& design, TileDesign which)
{
    FixedRow row = fixedRowOf(which, design.sizing);
    const QRectF rect = insetDesignCell(design, row.insetW, row.insetH);
    row.card.rect = rect;
    design.paint.boxes.push_back(row.card);
    if (row.inner) {
        row.inner->rect = rect;
        design.paint.boxes.push_back(*row.inner);
    }
    design.paint.tapArea = rect;
    // Rows without an arrow colour get a black arrow sized h(1). The arrow is added in each fixed
    // row, since no style's showArrow is read.
    const HomeCardArrow arrow = row.arrowColour ? HomeCardArrow{.color = *row.arrowColour}
                                                : HomeCardArrow{.color = kDesignBlack, .size = design.sizing.h(1)};
    // textSize is scaled from sp here because a Text row expects logical pixels. Without it the
    // title is Fitted and passes no size.
    rowContent(design, rect,
               {row.iconShare, row.titleShare, HomeCardIcon{design.tile}, row.titleColour,
                row.textSize ? std::optional(design.sizing.sp(*row.textSize)) : std::nullopt,
                row.textSize ? RowTitle::Text : RowTitle::Fitted, arrow});
}

void themeFifteen(DesignDraft& design)
{
    const tk::Color p = designPrimary();
    const QRectF cell = insetDesignCell(design, 5, 5);
    // The primary-coloured box is shifted to peek out from behind the white card. In a 200 by 110
    // cell it spans 10 to 195 across and 10 to 100 down, while the card spans at most 5 to 192.5
    // and 5 to 95. That leaves 5 px showing below and at least 2.5 px on the right.
    design.paint.boxes.push_back({.rect = cell.adjusted(5, 5, 0, -5), .color = p});
    const QRectF card(cell.left(), cell.top(), std::min(design.sizing.w(43), cell.width() - 2.5), cell.height() - 10);
    design.paint.boxes.push_back({.rect = card, .color = kDesignWhite, .borderWidth = 2.2, .borderColor = p});
    design.paint.tapArea = cell;
    // Its title is sized in logical pixels, not sp.
    rowContent(design, card,
               {2, 3, HomeCardIcon{design.tile}, kDesignBlack, 14, RowTitle::Text,
                HomeCardArrow{.color = kDesignBlack, .size = 12}});
}

void themeSixteen(DesignDraft& design)
{
    const tk::Color p = designPrimary();
    const QRectF card = insetDesignCell(design, design.sizing.w(0.5), design.sizing.h(0.7));
    design.paint.boxes.push_back({.rect = card,
                                  .radii = CornerRadii::all(20),
                                  .gradient = UIHelper::tileGradient(p.withOpacity(0.1), p.withOpacity(0.04)),
                                  .borderWidth = 1,
                                  .borderColor = p});
    design.paint.tapArea = card;
    const double side = design.sizing.h(6.5);
    // Two thirds hold the icon; the rest, less 8 px at the foot, holds a title of at most two
    // lines. A card 120 px high splits into 80 and 32.
    const QRectF upper(card.left(), card.top(), card.width(), card.height() * 2 / 3);
    const QSizeF icon = QSizeF(side, side).boundedTo(upper.size());
    design.add(CardIcon{.rect = QRectF(upper.center() - QPointF(icon.width() / 2, icon.height() / 2), icon),
                        .picture = UIHelper::getTileIcon(design.tile.type)});
    const QRectF lower(card.left(), upper.bottom(), card.width(), card.height() - upper.height() - 8);
    design.add(plainCardText(design.tile.title, design.sizing.sp(14), kDesignBlack, lower, kDesignCentred, 2));
}

// ThemeSeventeenTile's badge: a yellow box with the icon, a gap and the title.
void themeSeventeenHeader(DesignDraft& design, const QRectF& row)
{
    // The row is cut into fifteenths: 7 for the yellow box, 1 for the gap and 7 for the title. A
    // 300 px row gives 140, 20 and 140.
    const double share = row.width() / 15;
    const QRectF box(row.left(), row.center().y() - 30, share * 7, 60);
    design.paint.boxes.push_back({.rect = box, .radii = CornerRadii::all(5), .color = tk::Color(0xFFFFDE3B)});
    design.add(HomeCardIcon{design.tile, {}, 40, 40}.centredIn(box.adjusted(8, 8, -8, -8), design.sizing));
    design.add(plainCardText(design.tile.title, 16, kDesignWhite,
                             QRectF(box.right() + share, row.top(), share * 7, row.height()), kDesignLeftCentred, 2));
}

void themeSeventeen(DesignDraft& design)
{
    const QRectF area = insetDesignCell(design, 0, 5);
    const QSizeF bannerSize = QSizeF(design.sizing.w(43), design.sizing.h(10)).boundedTo(area.size());
    const QRectF banner(area.center() - QPointF(bannerSize.width() / 2, bannerSize.height() / 2), bannerSize);
    design.paint.boxes.push_back(
        {.rect = banner,
         .radii = CornerRadii::all(5),
         .gradient = LinearGradient{.colors = {tk::Color(0xFF284A87), tk::Color(0xFF203865)}}});
    design.paint.tapArea = banner;
    // The row starts 10 px left of the banner, so the yellow box sticks out past its edge. The
    // banner has to be in the paint already for that box to lie on top, and the part sticking out
    // is not in the tap area.
    themeSeventeenHeader(design, QRectF(banner.left() - 10, banner.top(), design.sizing.w(44), banner.height()));
}

void themeEighteen(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    const QRectF card = tileStyleCard(design, style);
    // The title keeps 8 px clear at the foot of the upper half. An icon bounded to `half` and
    // lifted 8 px from the card's foot can reach exactly that far up, so the two do not meet.
    const double half = card.height() / 2;
    design.add(HomeCardTitle{design.tile.title, styleTitleColor(style), styleTitleSize(style).value_or(15)}.in(
        QRectF(card.left() + 8, card.top() + 8, card.width() - 16, half - 16), design.sizing, kDesignLeftCentred));
    const HomeCardIcon icon{design.tile};
    const QSizeF size = icon.size(design.sizing).boundedTo(QSizeF(card.width(), half));
    design.add(icon.in(
        QRectF(card.right() - 10 - size.width(), card.bottom() - 8 - size.height(), size.width(), size.height())));
}

void themeMirrowby(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    const QRectF card = tileStyleCard(design, style, true, true);
    // Seven tenths go to the title, one stays empty and two hold the icon. In a 300 px card the
    // title runs from 20 to 200 and the icon part from 240 to 300.
    const double share = card.width() / 10;
    design.add(HomeCardTitle{design.tile.title, styleTitleColor(style), styleTitleSize(style)}.in(
        QRectF(card.left() + 20, card.top(), share * 7 - 30, card.height()), design.sizing, kDesignLeftCentred));
    design.add(HomeCardIcon{design.tile, design.tile.iconPath, {}, {}, style.imageColor}.centredIn(
        QRectF(card.left() + share * 8, card.top(), share * 2, card.height()), design.sizing));
}

void themeHalvorine(DesignDraft& design)
{
    const TileStyle style = resolvedTileStyle(design.tile, true);
    const QRectF card = tileStyleCard(design, style);
    const QRectF inner = card.adjusted(10, 0, -5, 0);
    const double titleWidth = inner.width() * 5 / 8;
    // The title is white whatever text colour the style sets; only its size comes from the style.
    design.add(HomeCardTitle{design.tile.title, kDesignWhite, styleTitleSize(style)}.in(
        QRectF(inner.left() + 8, inner.top() + 8, titleWidth - 16, inner.height() - 16), design.sizing,
        kDesignLeftCentred));
    const QRectF iconPart(inner.left() + titleWidth, inner.top() + 5, inner.width() - titleWidth, inner.height() - 5);
    double arrows = 0;
    if (const auto arrow = arrowWhen(style)) {
        footArrows(design, iconPart, *arrow);
        arrows = arrow->height(design.sizing) + 10;
    }
    // The icon is centred in what the arrows leave free, so switching them on moves it up instead
    // of putting it behind them.
    design.add(HomeCardIcon{design.tile, design.tile.iconPath, {}, {}, style.imageColor}.centredIn(
        iconPart.adjusted(0, 0, 0, -arrows), design.sizing));
}

void themeHobvarin(DesignDraft& design)
{
    // Unlike the other style-driven designs, this one skips TileStyle::fromRemote and uses the
    // configured style alone.
    const TileStyle style = resolvedTileStyle(design.tile, false);
    const QRectF card = tileStyleCard(design, style);
    const HomeCardTitle title{design.tile.title, styleTitleColor(style), styleTitleSize(style)};
    double arrowBox = 0;
    if (style.showArrow.value_or(false))
        arrowBox = design.sizing.h(3);
    // The order of steps matters: the title is measured in half the card, moved so that it ends 15
    // px above the card's foot, and only then do the arrow and the icon read its position.
    // arrowBox must be known beforehand, because it narrows the title.
    CardText text = title.in(QRectF(card.left() + 10, card.top(), card.width() - 20 - arrowBox, card.height() / 2),
                             design.sizing, Qt::AlignLeft | Qt::AlignBottom);
    text.rect.moveBottom(card.bottom() - 15);
    design.add(text);
    if (arrowBox > 0) {
        const QRectF box(card.right() - arrowBox, text.rect.center().y() - arrowBox / 2, arrowBox, arrowBox);
        design.add(
            HomeCardArrow{.color = kDesignBlack, .singleArrow = true}.in(box.adjusted(0, 0, -10, 0), design.sizing));
    }
    const double side = design.sizing.tablet ? 100 : 60;
    // The icon gets the space above the title, from 5 px below the card's top to 15 px above the
    // text, and shrinks when its side does not fit there.
    const QRectF iconPart(card.left() + 8, card.top() + 5, card.width() - 8, text.rect.top() - 15 - card.top() - 5);
    const QSizeF size = QSizeF(side, side).boundedTo(iconPart.size());
    design.add(HomeCardIcon{design.tile, design.tile.iconPath, side, side}.in(
        QRectF(iconPart.left(), iconPart.center().y() - size.height() / 2, size.width(), size.height())));
}

} // namespace

// Later sources replace earlier ones whole, with no merging field by field: tileStyle, then
// tileStyleReview if inReviewMode() holds, then the entry for the tile's type in tileWiseStyle.
// The type's entry therefore wins in either mode. When none is set, combine receives an empty
// optional.
TileStyle resolvedTileStyle(const TileModel& tile, bool withTileLook)
{
    const FlavorConfig& config = FlavorConfig::instance();
    std::optional<TileStyle> style = config.tileStyle;
    if (DefaultConfig::inReviewMode() && config.tileStyleReview)
        style = config.tileStyleReview;
    if (config.tileWiseStyle && config.tileWiseStyle->contains(tile.type))
        style = config.tileWiseStyle->value(tile.type);
    const TileStyle combined = TileStyle::combine(style);
    return withTileLook ? TileStyle::fromRemote(tile, combined) : combined;
}

bool isClientTileDesign(TileDesign design)
{
    // Depends on the order of the enum: whatever is declared after ThemeHobvarinTileCard counts as
    // a client design. A new built-in design has to be declared before it, or it would be sent to
    // layoutClientTileDesign.
    return design > TileDesign::ThemeHobvarinTileCard;
}

TileDesign tileDesignForTheme(int themeIndex)
{
    using D = TileDesign;
    static const std::map<int, TileDesign> clients = {
#define LINDMAR_CLIENT_TILE_DESIGN_ENTRY(name, themeIndex) {themeIndex, D::name},
        LINDMAR_CLIENT_TILE_DESIGNS(LINDMAR_CLIENT_TILE_DESIGN_ENTRY)
#undef LINDMAR_CLIENT_TILE_DESIGN_ENTRY
    };
    // The client table is asked first, so its entry wins when both tables hold the same number.
    if (const auto client = clients.find(themeIndex); client != clients.end())
        return client->second;
    // Several numbers may share a design, as 8, 78 and 80 do, and gaps are allowed: 20 has no
    // entry here, so it becomes ThemeOneTile unless a client claims it.
    static const std::map<int, TileDesign> designs = {
        {0, D::ThemeOneTile},           {1, D::ThemeTwoTileCard},    {2, D::ThemeThreeTileCard},
        {3, D::ThemeFourTileCard},      {4, D::ThemeFiveTileCard},   {5, D::ThemeSixTile},
        {6, D::ThemeSevenTile},         {7, D::ThemeEightTile},      {8, D::ThemeNineTile},
        {9, D::ThemeTenTile},           {10, D::ThemeElevenTile},    {11, D::ThemeTwelveTile},
        {12, D::ThemeThirteenTile},     {13, D::ThemeFourteenTile},  {14, D::ThemeFifteenTile},
        {15, D::ThemeSixteenTile},      {16, D::ThemeSeventeenTile}, {17, D::ThemeEighteenTile},
        {18, D::ThemeMirrowbyTile},     {19, D::ThemeOneTile},       {21, D::ThemeHalvorineTile},
        {22, D::ThemeHobvarinTileCard}, {69, D::ThemeOneTile},       {78, D::ThemeNineTile},
        {80, D::ThemeNineTile},         {81, D::ThemeSixTile},       {82, D::ThemeTwoTileCard},
    };
    const auto found = designs.find(themeIndex);
    return found == designs.end() ? D::ThemeOneTile : found->second;
}

TileCardPaint layoutTileDesign(TileDesign design, const TileModel& tile, const QSizeF& cell, const TileSizing& sizing)
{
    // Has to come before the switch, whose default would lay out a client design as a fixed row.
    if (isClientTileDesign(design))
        return layoutClientTileDesign(design, tile, cell, sizing);
    DesignDraft drawn{tile, cell, sizing, {}};
    switch (design) {
    case TileDesign::ThemeOneTile:
        themeOne(drawn);
        break;
    case TileDesign::ThemeTwoTileCard:
        themeTwo(drawn);
        break;
    case TileDesign::ThemeThreeTileCard:
        themeThree(drawn);
        break;
    case TileDesign::ThemeFourTileCard:
        themeFour(drawn);
        break;
    case TileDesign::ThemeFiveTileCard:
        themeFive(drawn);
        break;
    case TileDesign::ThemeFifteenTile:
        themeFifteen(drawn);
        break;
    case TileDesign::ThemeSixteenTile:
        themeSixteen(drawn);
        break;
    case TileDesign::ThemeSeventeenTile:
        themeSeventeen(drawn);
        break;
    case TileDesign::ThemeEighteenTile:
        themeEighteen(drawn);
        break;
    case TileDesign::ThemeMirrowbyTile:
        themeMirrowby(drawn);
        break;
    case TileDesign::ThemeHalvorineTile:
        themeHalvorine(drawn);
        break;
    case TileDesign::ThemeHobvarinTileCard:
        themeHobvarin(drawn);
        break;
    default:
        // ThemeSixTile to ThemeFourteenTile share this function, which needs the design passed
        // along to pick their look.
        fixedRowCard(drawn, design);
        break;
    }
    return drawn.paint;
}
