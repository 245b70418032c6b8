#include "app/config/flavor_config.h"
#include "app/config/records/tile_style.h"
#include "app/helpers/asset_helper.h"
#include "app/models/home/tile_model.h"
#include "app/ui/tiles/home_card_parts.h"
#include "app/ui/tiles/tile_designs.h"
#include "app/ui/tiles/tile_helpers.h"
#include "app/ui/tiles/tile_sizing.h"

#include <algorithm>
#include <map>

namespace {

constexpr double kClientRadius = 10;
constexpr double kClientIconSide = 45;
constexpr double kClientLedge = 6;
constexpr tk::Color kClientBlack{0xFF000000};
constexpr tk::Color kClientWhite{0xFFFFFFFF};
constexpr tk::Color kClientRed{0xFFF44336};
constexpr tk::Color kClientShadowGrey{0xFFE0E0E0};
constexpr int kClientTitleAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A colour of a look: fixed, or the flavor's primary or secondary colour
// (read at each layout) at an opacity.
struct ClientColour {
    enum class Source { fixed, primary, secondary };
    Source source = Source::fixed;
    tk::Color fixed{0xFF000000};
    double opacity = 1;

    [[nodiscard]] tk::Color resolve() const
    {
        const FlavorConfig& config = FlavorConfig::instance();
        switch (source) {
        case Source::primary:
            return config.primaryColor.value_or(kClientBlack).withOpacity(opacity);
        case Source::secondary:
            return config.secondaryColor.value_or(kClientWhite).withOpacity(opacity);
        case Source::fixed:
            break;
        }
        return fixed;
    }
};

ClientColour fixedColour(quint32 argb)
{
    return {.fixed = tk::Color(argb)};
}

const ClientColour kPrimary{.source = ClientColour::Source::primary};
const ClientColour kSecondary{.source = ClientColour::Source::secondary};
const ClientColour kRed = fixedColour(0xFFF44336);
const ClientColour kBlack = fixedColour(0xFF000000);
const ClientColour kWhite = fixedColour(0xFFFFFFFF);

ClientColour primaryAt(double opacity)
{
    return {.source = ClientColour::Source::primary, .opacity = opacity};
}

enum class GradientKind { none, tile, even };
enum class ShadowKind { none, tile, custom };
enum class ClientInset { px5, halfPercent, onePercent };
enum class IconSlot { builtIn, shared, builtInSmall, panel, disc, backdropShared, backdropBuiltIn };
enum class TitleLook { plain, white, sp15, caption };
enum class ArrowLook { plain, white, smallSize, part, none };

// The looks of one split card; the defaults are SorrelpikeTile's parts.
struct SplitCard {
    std::optional<ClientColour> ledge;
    // The ledge's own border (HadderlinTile).
    double ledgeBorder = 0;
    // A frame layer under the card, with a tile shadow of this colour.
    std::optional<ClientColour> frameShadow;
    std::optional<ClientColour> fill;
    double borderWidth = 0;
    ClientColour border = kPrimary;
    GradientKind gradient = GradientKind::none;
    ClientColour from = kWhite;
    ClientColour to = kWhite;
    ShadowKind shadow = ShadowKind::none;
    ClientColour shadowColour = fixedColour(0xFFE0E0E0);
    double shadowBlur = 9;
    ClientInset inset = ClientInset::px5;
    bool wideRight = false;
    IconSlot icon = IconSlot::builtIn;
    // The backdrop's client folder.
    const char* backdrop = nullptr;
    TitleLook title = TitleLook::plain;
    ClientColour titleColour = kBlack;
    ArrowLook arrows = ArrowLook::plain;
    ClientColour arrowColour = kBlack;
};

// A card layer with a border of `width` in `colour`.
SplitCard bordered(ClientColour colour, double width = 1)
{
    return {.borderWidth = width, .border = colour};
}

SplitCard whiteBordered(ClientColour colour, double width = 1)
{
    SplitCard card = bordered(colour, width);
    card.fill = kWhite;
    return card;
}

SplitCard withTileGradient(SplitCard card, quint32 from, quint32 to)
{
    card.gradient = GradientKind::tile;
    card.from = fixedColour(from);
    card.to = fixedColour(to);
    return card;
}

SplitCard withEvenGradient(SplitCard card, quint32 from, quint32 to)
{
    card.gradient = GradientKind::even;
    card.from = fixedColour(from);
    card.to = fixedColour(to);
    return card;
}

SplitCard withShadow(SplitCard card, ClientColour colour, double blur = 9)
{
    card.shadow = ShadowKind::tile;
    card.shadowColour = colour;
    card.shadowBlur = blur;
    return card;
}

SplitCard withLedge(SplitCard card, ClientColour colour)
{
    card.ledge = colour;
    return card;
}

SplitCard whiteText(SplitCard card)
{
    card.title = TitleLook::white;
    card.arrows = ArrowLook::white;
    return card;
}

SplitCard withIcon(SplitCard card, IconSlot icon)
{
    card.icon = icon;
    return card;
}

// The frame-and-gradient cards with the 1 %W inset, the shared (or small)
// icon, the 15 sp title and the 1 %H arrows.
SplitCard softFrame(quint32 from, quint32 to, IconSlot icon)
{
    SplitCard card = withTileGradient(bordered(kPrimary), from, to);
    card.frameShadow = fixedColour(0x1E7EC6DC);
    card.inset = ClientInset::onePercent;
    card.icon = icon;
    card.title = TitleLook::sp15;
    card.arrows = ArrowLook::smallSize;
    return card;
}

// The narrow cards with the shared icon, the caption part and the arrow part.
SplitCard captionCard(SplitCard card, ClientColour colour)
{
    card.inset = ClientInset::halfPercent;
    card.wideRight = true;
    card.icon = IconSlot::shared;
    card.title = TitleLook::caption;
    card.titleColour = colour;
    card.arrows = ArrowLook::part;
    card.arrowColour = colour;
    return card;
}

const std::map<TileDesign, SplitCard>& splitCards()
{
    using D = TileDesign;
    static const std::map<TileDesign, SplitCard> cards = [] {
        const ClientColour grey = fixedColour(0xFFE0E0E0);
        SplitCard black{.fill = kBlack};
        SplitCard dorrinvale = whiteText(black);
        dorrinvale.icon = IconSlot::backdropShared;
        dorrinvale.backdrop = "dorrinvale";
        SplitCard plovercast = whiteText(SplitCard{.fill = fixedColour(0xFFF7B130)});
        plovercast.icon = IconSlot::backdropBuiltIn;
        plovercast.backdrop = "plovercast";
        SplitCard pembrevale = withIcon(SplitCard{.fill = fixedColour(0xFF9AD3FF)}, IconSlot::disc);
        pembrevale.arrows = ArrowLook::none;
        SplitCard wistervane = withEvenGradient(SplitCard{}, 0xFFDFF2CA, 0xFFE8F7E4);
        wistervane.shadow = ShadowKind::custom;
        SplitCard ravelsham = withTileGradient(bordered(kPrimary), 0x87FFC007, 0x00FFC007);
        ravelsham.frameShadow = fixedColour(0x1EFFC007);
        SplitCard sorrelpike = withTileGradient(bordered(kPrimary), 0x260379E2, 0x05027AE4);
        sorrelpike.frameShadow = fixedColour(0x1A0379E2);
        SplitCard hadderlin = withLedge(whiteBordered(kPrimary), kPrimary);
        hadderlin.ledgeBorder = 1.5;
        SplitCard murrindale = withTileGradient(bordered(kPrimary), 0x3DFEFFFB, 0x00E31E24);
        murrindale.icon = IconSlot::shared;
        murrindale.title = TitleLook::caption;
        SplitCard mallowick = captionCard(bordered(kPrimary, 2.5), kBlack);
        SplitCard trevallick =
            captionCard(withShadow(whiteBordered(kPrimary), primaryAt(0.1)), fixedColour(0xFF092E7D));
        const auto greyShadowed = [&grey](ClientColour colour, double width = 1) {
            return withShadow(whiteBordered(colour, width), grey);
        };
        return std::map<TileDesign, SplitCard>{
            {D::TorvessaTile, withIcon(whiteText(black), IconSlot::panel)},
            {D::DorrinvaleTile, dorrinvale},
            {D::PembrevaleTile, pembrevale},
            {D::PrunewickTile, whiteText(SplitCard{.fill = kPrimary})},
            {D::ZindermoorTile, withLedge(withEvenGradient(bordered(kWhite), 0xFF6DDBFA, 0xFFFFFFFF), kPrimary)},
            {D::QuarrendelTile, bordered(kPrimary)},
            {D::GlimsettleTile, withLedge(whiteBordered(kRed), kRed)},
            {D::WistervaneTile, wistervane},
            {D::CindervasseTile, bordered(fixedColour(0xFFFE8D00))},
            {D::SpindlemereTile, bordered(kPrimary)},
            {D::QuenderbyTile, withTileGradient(bordered(kPrimary), 0x80FFD7D9, 0xFFFFBABD)},
            {D::FernhollowayTile, withIcon(withLedge(whiteBordered(kPrimary, 2), kPrimary), IconSlot::shared)},
            {D::CobbleharrowTile, withEvenGradient(bordered(kPrimary), 0x00741012, 0x1A741012)},
            {D::TindlewhiskTile, bordered(kPrimary)},
            {D::KestrovaneTile, bordered(kPrimary)},
            {D::PlovercastTile, plovercast},
            {D::HollistraneTile, withTileGradient(bordered(fixedColour(0xFF007744)), 0x263E4095, 0x033E4095)},
            {D::ThistlewaneTile, withLedge(whiteBordered(kRed), kRed)},
            {D::AldervossTile, withTileGradient(bordered(kPrimary), 0xFFE8FF88, 0xFFFEFFFB)},
            {D::TumblewhitTile, bordered(kPrimary)},
            {D::OsterwendTile, whiteText(withLedge(SplitCard{}, fixedColour(0xFFF7941D)))},
            {D::GrenviqueTile, whiteText(withLedge(SplitCard{}, kPrimary))},
            {D::DrusselowTile, withLedge(withTileGradient(bordered(fixedColour(0xFFAC2C43)), 0xFFFEEF22, 0xFFFFFBC3),
                                         fixedColour(0xFFAC2C43))},
            {D::FenwarpleTile, withTileGradient(bordered(kPrimary), 0x00DDEF20, 0x3D87EB00)},
            {D::RavelshamTile, ravelsham},
            {D::CulverdyneTile,
             withIcon(withLedge(whiteBordered(kPrimary), fixedColour(0xFFF08125)), IconSlot::shared)},
            {D::SaffrowindTile, withLedge(whiteBordered(kPrimary), kRed)},
            {D::PimbleshoreTile,
             withShadow(withTileGradient(bordered(kBlack), 0xFF3EB2E8, 0xFF9EDEFC), fixedColour(0xFFBDBDBD), 4)},
            {D::TovrenishTile, withLedge(whiteBordered(kBlack), fixedColour(0x66003CB2))},
            {D::HadderlinTile, hadderlin},
            {D::BexmoorlyTile, withTileGradient(bordered(kPrimary), 0x3DFEFFFB, 0x00E31E24)},
            {D::MurrindaleTile, murrindale},
            {D::SorrelpikeTile, sorrelpike},
            {D::CallowmistTile, greyShadowed(kPrimary)},
            {D::PravelundTile, greyShadowed(kPrimary, 2)},
            {D::OrbelquistTile, withLedge(whiteBordered(kPrimary, 2), kPrimary)},
            {D::HathermossTile, withLedge(whiteBordered(kPrimary, 2), kPrimary)},
            {D::BelvinterTile, greyShadowed(kPrimary)},
            {D::GlenvarrowTile, withIcon(greyShadowed(kPrimary), IconSlot::shared)},
            {D::SturrowickTile, greyShadowed(fixedColour(0xFF526890))},
            {D::FaircroddenTile, greyShadowed(kPrimary)},
            {D::HemlowryTile, greyShadowed(kPrimary, 2)},
            {D::GallivornTile, softFrame(0x877EC6DC, 0x00FFFFFF, IconSlot::shared)},
            {D::BrackwyndTile, withShadow(whiteBordered(kPrimary), fixedColour(0xFF9E9E9E))},
            {D::CorrowinTile, greyShadowed(fixedColour(0xFF09C3C8), 2)},
            {D::DunnavoreTile, greyShadowed(kPrimary, 2)},
            {D::VantremorTile, withShadow(whiteBordered(kPrimary, 2), primaryAt(0.5))},
            {D::LattimornTile, greyShadowed(kPrimary, 2)},
            {D::OlbrenticTile, greyShadowed(kPrimary, 2)},
            {D::TamberlockTile, greyShadowed(kPrimary, 2)},
            {D::MallowickTile, mallowick},
            {D::TrevallickTile, trevallick},
            {D::YarrowduneTile, softFrame(0xBFEEA301, 0x33EEA301, IconSlot::builtInSmall)},
        };
    }();
    return cards;
}

QRectF clientOuterRect(const SplitCard& card, const QSizeF& cell, const TileSizing& sizing)
{
    const QRectF whole(QPointF(0, 0), cell);
    switch (card.inset) {
    case ClientInset::halfPercent:
        return whole.adjusted(sizing.w(0.5), sizing.h(0.5), -sizing.w(0.5), -sizing.h(0.5));
    case ClientInset::onePercent:
        return whole.adjusted(sizing.w(1), sizing.h(1), -sizing.w(1), -sizing.h(1));
    case ClientInset::px5:
        break;
    }
    return whole.adjusted(5, 5, -5, -5);
}

CardIcon builtInIcon(const TileModel& tile, const QRectF& area, double side)
{
    const QSizeF size = QSizeF(side, side).boundedTo(area.size());
    return {.rect = QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size),
            .picture = UIHelper::getTileIcon(tile.type)};
}

void clientIconSlot(TileCardPaint& paint, const SplitCard& card, const TileModel& tile, const QRectF& left,
                    const TileSizing& sizing)
{
    switch (card.icon) {
    case IconSlot::shared:
        paint.icons.push_back(HomeCardIcon{tile}.centredIn(left, sizing));
        return;
    case IconSlot::builtInSmall:
        paint.icons.push_back(builtInIcon(tile, left, sizing.h(4)));
        return;
    case IconSlot::panel:
        paint.boxes.push_back({.rect = left, .radii = {10, 80, 80, 10}, .color = tk::Color(0xFFED1B24)});
        break;
    case IconSlot::disc: {
        const QRectF area = left.adjusted(10, 10, -10, -10);
        const double side = std::max(0.0, std::min(area.width(), area.height()));
        const QRectF disc(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        paint.boxes.push_back({.rect = disc, .radii = CornerRadii::all(side / 2), .color = tk::Color(0x66FFFFFF)});
        break;
    }
    case IconSlot::backdropShared:
    case IconSlot::backdropBuiltIn:
        paint.icons.push_back({.rect = left,
                               .picture = AssetImage{QStringLiteral("assets/images/flavors/%1/tile_background.png")
                                                         .arg(QString::fromLatin1(card.backdrop))}});
        if (card.icon == IconSlot::backdropShared) {
            paint.icons.push_back(HomeCardIcon{tile}.centredIn(left, sizing));
            return;
        }
        break;
    case IconSlot::builtIn:
        break;
    }
    paint.icons.push_back(builtInIcon(tile, left, kClientIconSide));
}

std::optional<HomeCardArrow> clientArrow(const SplitCard& card, const TileSizing& sizing)
{
    switch (card.arrows) {
    case ArrowLook::none:
        return std::nullopt;
    case ArrowLook::white:
        return HomeCardArrow{.color = kClientWhite, .size = 12};
    case ArrowLook::smallSize:
        return HomeCardArrow{.color = kClientBlack, .size = sizing.h(1)};
    case ArrowLook::part:
        return HomeCardArrow{.color = card.arrowColour.resolve()};
    case ArrowLook::plain:
        break;
    }
    return HomeCardArrow{.color = kClientBlack, .size = 12};
}

CardText clientTitle(const SplitCard& card, const TileModel& tile, const QRectF& area, const TileSizing& sizing)
{
    switch (card.title) {
    case TitleLook::white:
        return plainCardText(tile.title, 17, kClientWhite, area, kClientTitleAlignment);
    case TitleLook::sp15:
        return plainCardText(tile.title, sizing.sp(15), kClientBlack, area, kClientTitleAlignment);
    case TitleLook::caption:
        return HomeCardTitle{tile.title, card.titleColour.resolve()}.in(area, sizing, kClientTitleAlignment);
    case TitleLook::plain:
        break;
    }
    return plainCardText(tile.title, 17, kClientBlack, area, kClientTitleAlignment);
}

CardBox clientCardLayer(const SplitCard& card, const QRectF& rect)
{
    CardBox box{.rect = rect, .radii = CornerRadii::all(kClientRadius)};
    if (card.fill)
        box.color = card.fill->resolve();
    if (card.gradient == GradientKind::tile)
        box.gradient = UIHelper::tileGradient(card.from.resolve(), card.to.resolve());
    else if (card.gradient == GradientKind::even)
        box.gradient = LinearGradient{.colors = {card.from.resolve(), card.to.resolve()}, .stops = {0, 1}};
    if (card.shadow == ShadowKind::tile)
        box.shadows = {UIHelper::tileShadow(card.shadowColour.resolve(), card.shadowBlur)};
    else if (card.shadow == ShadowKind::custom)
        box.shadows = {BoxShadow{.color = kClientShadowGrey, .offset = {1, 0}, .blurRadius = 5, .spreadRadius = 5}};
    box.borderWidth = card.borderWidth;
    box.borderColor = card.border.resolve();
    return box;
}

TileCardPaint splitCardPaint(const SplitCard& card, const TileModel& tile, const QSizeF& cell, const TileSizing& sizing)
{
    TileCardPaint paint;
    const QRectF outer = clientOuterRect(card, cell, sizing);
    paint.tapArea = outer;
    QRectF cardRect = outer;
    if (card.ledge) {
        paint.boxes.push_back({.rect = outer,
                               .radii = CornerRadii::all(kClientRadius),
                               .color = card.ledge->resolve(),
                               .borderWidth = card.ledgeBorder,
                               .borderColor = kClientBlack});
        cardRect.adjust(0, 0, 0, -kClientLedge);
    }
    if (card.frameShadow)
        paint.boxes.push_back({.rect = cardRect,
                               .radii = CornerRadii::all(kClientRadius),
                               .color = kClientWhite,
                               .shadows = {UIHelper::tileShadow(card.frameShadow->resolve())}});
    paint.boxes.push_back(clientCardLayer(card, cardRect));

    const int leftShare = card.wideRight ? 3 : 2;
    const int rightShare = card.wideRight ? 5 : 3;
    const double leftWidth = cardRect.width() * leftShare / (leftShare + rightShare);
    const QRectF left(cardRect.left(), cardRect.top(), leftWidth, cardRect.height());
    clientIconSlot(paint, card, tile, left, sizing);

    const QRectF right(left.right(), cardRect.top() + 5, cardRect.width() - leftWidth, cardRect.height() - 5);
    double arrowsHeight = 0;
    if (const std::optional<HomeCardArrow> arrow = clientArrow(card, sizing)) {
        const double side = arrow->height(sizing);
        arrowsHeight = side + 10;
        paint.chevrons.append(
            arrow->in(QRectF(right.left(), right.bottom() - 10 - side, right.width() - 7, side), sizing));
    }
    paint.texts.push_back(clientTitle(card, tile, right.adjusted(8, 8, -8, -8 - arrowsHeight), sizing));
    return paint;
}

TileCardPaint ombrellinePaint(const TileModel& tile, const QSizeF& cell)
{
    const QRectF card = QRectF(QPointF(0, 0), cell).adjusted(5, 5, -5, -5);
    TileCardPaint paint;
    paint.tapArea = card;
    paint.boxes.push_back({.rect = card,
                           .radii = CornerRadii::all(kClientRadius),
                           .shadows = {UIHelper::tileShadow(kPrimary.resolve().withOpacity(0.2))}});
    paint.icons.push_back({.rect = card, .picture = UIHelper::getTileIcon(tile.type)});
    return paint;
}

TileCardPaint wimbreloPaint(const TileModel& tile, const QSizeF& cell)
{
    const QRectF card = QRectF(QPointF(0, 0), cell).adjusted(6, 10, -6, 0);
    TileCardPaint paint;
    paint.tapArea = card;
    paint.boxes.push_back({.rect = card,
                           .radii = CornerRadii::all(kClientRadius),
                           .color = tk::Color(0xFFFEF1EF),
                           .borderWidth = 1.5,
                           .borderColor = kSecondary.resolve()});
    const QRectF box(card.left() + 8, card.center().y() - 30, 60, 60);
    paint.icons.push_back({.rect = box, .picture = AssetHelper::tileIcon()});
    paint.icons.push_back(HomeCardIcon{tile, tile.iconPath, 50, 50}.in(QRectF(box.topLeft(), QSizeF(50, 50))));
    const QRectF title(box.right() + 10, card.top(), card.right() - 8 - box.right() - 10, card.height());
    CardText text = plainCardText(tile.title, 16, kClientBlack, title, kClientTitleAlignment);
    text.weight = 700;
    paint.texts.push_back(text);
    return paint;
}

TileCardPaint gravensbyPaint(const TileModel& tile, const QSizeF& cell, const TileSizing& sizing)
{
    TileCardPaint paint;
    const QRectF ring(0, 0, cell.width(), sizing.h(sizing.tablet ? 10 : 8.5));
    paint.tapArea = ring;
    paint.boxes.push_back(
        {.rect = ring,
         .radii = CornerRadii::all(20),
         .gradient = LinearGradient{.colors = {tk::Color(0xFFEFB65B), tk::Color(0xFFCF9AED), tk::Color(0xFF103672)},
                                    .stops = {0, 0.5, 1},
                                    .begin = {-1, -1},
                                    .end = {1, 1}}});
    const QRectF panel = ring.adjusted(3, 3, -3, -3);
    paint.boxes.push_back({.rect = panel, .radii = CornerRadii::all(18), .color = tk::Color(0xFF141821)});
    paint.icons.push_back(HomeCardIcon{tile, tile.iconPath}.centredIn(panel, sizing));
    const TileStyle style = resolvedTileStyle(tile, false);
    const tk::Color colour = style.textStyle && style.textStyle->color ? *style.textStyle->color : kClientBlack;
    const std::optional<double> size = style.textStyle ? style.textStyle->fontSize : std::nullopt;
    const QRectF caption(0, ring.bottom() + 10, cell.width(), std::max(0.0, cell.height() - ring.height() - 10));
    paint.texts.push_back(HomeCardTitle{tile.title, colour, size}.in(caption, sizing, Qt::AlignHCenter | Qt::AlignTop));
    return paint;
}

} // namespace

TileCardPaint layoutClientTileDesign(TileDesign design, const TileModel& tile, const QSizeF& cell,
                                     const TileSizing& sizing)
{
    switch (design) {
    case TileDesign::GravensbyTile:
        return gravensbyPaint(tile, cell, sizing);
    case TileDesign::WimbreloTile:
        return wimbreloPaint(tile, cell);
    case TileDesign::OmbrellineTile:
        return ombrellinePaint(tile, cell);
    default:
        break;
    }
    const auto found = splitCards().find(design);
    return splitCardPaint(found == splitCards().end() ? SplitCard{} : found->second, tile, cell, sizing);
}
