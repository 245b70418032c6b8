#include "app/config/flavor_config.h"
#include "app/models/home/tile_model.h"
#include "app/ui/tiles/tile_card.h"
#include "app/ui/tiles/tile_designs.h"
#include "app/ui/tiles/tile_grid.h"
#include "app/ui/tiles/tile_helpers.h"
#include "app/ui/tiles/tile_sizing.h"
#include "tests/app/config/lindmar_config_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace {

using fixture::lindmarConfig;
using D = TileDesign;

const TileSizing kPhone{.screen = QSizeF(400, 800)};
const QSizeF kCell(197, 101.6);

// Lays the flavor's base style out with `change` applied, for one test.
class StyleChange {
public:
    explicit StyleChange(const std::function<void(TileStyle&)>& change) : m_saved(lindmarConfig().tileStyle)
    {
        TileStyle style = *m_saved;
        change(style);
        lindmarConfig().tileStyle = style;
    }
    ~StyleChange() { lindmarConfig().tileStyle = m_saved; }
    StyleChange(const StyleChange&) = delete;
    StyleChange& operator=(const StyleChange&) = delete;

private:
    std::optional<TileStyle> m_saved;
};

TileCardPaint paintOf(D design, const TileModel& tile = {.title = "Tile", .type = TileType::blog})
{
    return layoutTileDesign(design, tile, kCell, kPhone);
}

TEST(TileDesigns, EachThemePositionPicksItsDesign)
{
    const std::vector<std::pair<int, D>> cases = {
        {0, D::ThemeOneTile},        {19, D::ThemeOneTile},          {69, D::ThemeOneTile},
        {20, D::GravensbyTile},      {83, D::ThemeOneTile},          {-1, D::ThemeOneTile},
        {8, D::ThemeNineTile},       {78, D::ThemeNineTile},         {80, D::ThemeNineTile},
        {5, D::ThemeSixTile},        {81, D::ThemeSixTile},          {1, D::ThemeTwoTileCard},
        {82, D::ThemeTwoTileCard},   {17, D::ThemeEighteenTile},     {18, D::ThemeMirrowbyTile},
        {21, D::ThemeHalvorineTile}, {22, D::ThemeHobvarinTileCard}, {14, D::ThemeFifteenTile},
    };
    for (const auto& [index, design] : cases)
        EXPECT_EQ(tileDesignForTheme(index), design) << index;
}

TEST(TileDesigns, ArrowsFollowTheStyleOnlyInTheDesignsThatDrawThem)
{
    (void)lindmarConfig();
    const StyleChange arrows([](TileStyle& style) { style.showArrow = true; });
    const std::vector<std::pair<D, qsizetype>> chevrons = {
        {D::ThemeOneTile, 2},      {D::ThemeTwoTileCard, 2},   {D::ThemeFourTileCard, 2},
        {D::ThemeFiveTileCard, 2}, {D::ThemeHalvorineTile, 2}, {D::ThemeHobvarinTileCard, 1},
        {D::ThemeEighteenTile, 0}, {D::ThemeThreeTileCard, 0}, {D::ThemeMirrowbyTile, 0},
        {D::ThemeSixTile, 2},      {D::ThemeNineTile, 2},
    };
    for (const auto& [design, count] : chevrons)
        EXPECT_EQ(paintOf(design).chevrons.size(), count) << int(design);
}

TEST(TileDesigns, TheStyleCardsBorderFillAndTitleColourRules)
{
    (void)lindmarConfig();
    // This flavor's own look: the blue gradient, no border, a white title.
    const TileCardPaint eighteen = paintOf(D::ThemeEighteenTile);
    ASSERT_FALSE(eighteen.boxes.isEmpty());
    EXPECT_TRUE(eighteen.boxes.front().gradient);
    EXPECT_EQ(eighteen.boxes.front().color, std::nullopt);
    EXPECT_EQ(eighteen.boxes.front().borderWidth, 0);
    EXPECT_EQ(eighteen.texts.front().color, tk::Color(0xFFFFFFFF));

    // The tile record's own look (no border colour: no border) is laid over
    // the style only with remote app settings; without them the style rules.
    const bool appSettings = std::exchange(lindmarConfig().enableAppSettings, false).value_or(false);
    const StyleChange bordered([](TileStyle& style) {
        style.hideBorder = false;
        style.backgroundColor = tk::Color(0xFF00FF00);
        style.textStyle = TextStyle{.color = tk::Color(0xFF000000)};
    });
    EXPECT_EQ(paintOf(D::ThemeOneTile).boxes.front().borderWidth, 1);
    EXPECT_EQ(paintOf(D::ThemeOneTile).boxes.front().borderColor, tk::Color(0xFFFA6F2C));
    EXPECT_TRUE(paintOf(D::ThemeOneTile).boxes.front().gradient) << "a gradient wins over a colour";
    EXPECT_EQ(paintOf(D::ThemeMirrowbyTile).boxes.front().borderWidth, 0);
    EXPECT_EQ(paintOf(D::ThemeHalvorineTile).texts.front().color, tk::Color(0xFFFFFFFF));
    EXPECT_EQ(paintOf(D::ThemeOneTile).texts.front().color, tk::Color(0xFF000000));
    lindmarConfig().enableAppSettings = appSettings;
    EXPECT_EQ(paintOf(D::ThemeOneTile).boxes.front().borderWidth, 0);
}

TEST(TileDesigns, IconsComeFromTheRemoteAddressTheNamedPictureOrTheType)
{
    (void)lindmarConfig();
    const TileModel remote{.type = TileType::blog, .iconPath = "https://cdn.example.com/blog.png", .remote = true};
    const TileModel remoteBlank{.type = TileType::blog, .iconPath = "", .remote = true};
    const TileModel local{.type = TileType::blog, .iconPath = "store.png"};
    for (const D design : {D::ThemeOneTile, D::ThemeEighteenTile}) {
        SCOPED_TRACE(int(design));
        EXPECT_EQ(paintOf(design, remote).icons.front().url, QStringLiteral("https://cdn.example.com/blog.png"));
        EXPECT_EQ(paintOf(design, remoteBlank).icons.front().url, QString());
        EXPECT_EQ(paintOf(design, remoteBlank).icons.front().picture, UIHelper::getTileIcon(TileType::blog));
    }
    EXPECT_EQ(paintOf(D::ThemeOneTile, local).icons.front().picture.assetName,
              QStringLiteral("assets/images/flavors/lindmar/store.png"));
    EXPECT_EQ(paintOf(D::ThemeEighteenTile, local).icons.front().picture, UIHelper::getTileIcon(TileType::blog));
    EXPECT_EQ(UIHelper::getTileIcon(TileType::webview).assetName,
              QStringLiteral("assets/images/flavors/lindmar/courses.png"));
    EXPECT_EQ(UIHelper::getTileIcon(TileType::folderFilter3WithFolderId).assetName,
              QStringLiteral("assets/images/flavors/lindmar/folder_filter_three.png"));
}

TEST(TileDesigns, ALongTitleShrinksToTwelveAndIsThenCut)
{
    (void)lindmarConfig();
    const TileCardPaint shortTitle = paintOf(D::ThemeOneTile, {.title = "Blogs", .type = TileType::blog});
    EXPECT_EQ(shortTitle.texts.front().fontSize, 17);
    const QString longTitle = QStringLiteral("A very long tile caption that never fits in two lines of the cell at "
                                             "all however small it gets");
    const CardText shrunk = paintOf(D::ThemeOneTile, {.title = longTitle, .type = TileType::blog}).texts.front();
    EXPECT_EQ(shrunk.fontSize, 12);
    EXPECT_EQ(shrunk.maxLines, 2);
}

struct GridCase {
    const char* name;
    QSize window;
    double rowHeight;
    // After the window's height goes down to 700.
    double shorterRowHeight;
};

TEST(TileGrid, FiveTilesFillThreeRowsOfTwoWithTheFixedGaps)
{
    (void)lindmarConfig();
    QList<TileModel> tiles;
    for (int i = 0; i < 5; ++i)
        tiles.push_back({.title = QStringLiteral("Tile %1").arg(i), .type = TileType::blog});
    for (const GridCase& each :
         {GridCase{"phone", QSize(400, 800), 101.6, 88.9}, GridCase{"tablet", QSize(900, 800), 120, 105}}) {
        SCOPED_TRACE(each.name);
        QWidget window;
        window.resize(each.window);
        auto* grid = new TileGrid(tiles, D::ThemeEighteenTile, &window);
        window.show();
        grid->setGeometry(0, 0, each.window.width(), grid->height());
        QApplication::processEvents();
        ASSERT_EQ(grid->cards().size(), 5);
        EXPECT_EQ(grid->columnCount(), 2);
        EXPECT_EQ(grid->height(), int(std::ceil(10 + 3 * each.rowHeight + 2 * 5)));
        const double cellWidth = (each.window.width() - 3) / 2.0;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const QRect expected =
                QRectF((i % 2) * (cellWidth + 3), 10 + (i / 2) * (each.rowHeight + 5), cellWidth, each.rowHeight)
                    .toRect();
            EXPECT_EQ(grid->cards()[i]->geometry(), expected);
        }
        // The cells follow the window's height.
        window.resize(each.window.width(), 700);
        QApplication::processEvents();
        EXPECT_EQ(grid->cards()[0]->height(), QRectF(0, 0, 1, each.shorterRowHeight).toRect().height());
    }
}

} // namespace
