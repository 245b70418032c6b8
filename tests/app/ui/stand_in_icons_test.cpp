/*
 * Renders the pictures that the bottom bar, home tiles, drawer rows and list rows put on screen,
 * and checks that each one looks like a drawn shape instead of a blank or solid square. Each of
 * those tests gets a QImage from the widget or helper that supplies the picture, and paintedShare
 * reduces it to one fraction that must lie between 0.05 and kFilledSquareShare. The last test
 * works one level lower, on the icon font itself: its glyph coverage, distinct drawings and
 * caching.
 */
#include "app/helpers/picture_stand_in_icons.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/nav_drawer_list.h"
#include "app/config/records/nav_drawer_item_type.h"
#include "app/config/records/tile_type.h"
#include "app/helpers/asset_helper.h"
#include "app/models/home/nav_drawer_model.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/bottom_navigation_bar.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/tiles/tile_card_painter.h"
#include "app/ui/tiles/tile_helpers.h"
#include "tests/app/config/lindmar_config_fixture.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

using fixture::lindmarConfig;

// The share of the picture's pixels that are painted at all. A glyph leaves
// much of its square clear; a flat or lettered square covers nearly all of it.
double paintedShare(const QImage& picture)
{
    // A source format without an alpha channel becomes fully opaque here, so such a picture counts
    // as painted all over and fails the upper limit.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 painted = 0;
    // Any alpha above zero counts as a whole pixel, so the soft edges of a glyph weigh as much as
    // its solid parts.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    // A null image has no pixels, and the guard turns 0/0 into a share of 0. For a 40 by 40 image
    // with 400 painted pixels the result is 400 / 1600 = 0.25.
    return image.isNull() ? 0 : double(painted) / (qint64(image.width()) * image.height());
}

// Used as a strict upper limit: of the 576 pixels in a 24 by 24 picture, at most 460 may be
// painted.
constexpr double kFilledSquareShare = 0.8;

// What the drawer row of `item` shows before its title.
QImage drawerRowPicture(const NavDrawerItem& item)
{
    // A row with nothing before its title gives a null image, which the calling test rejects, so a
    // missing picture is a failure and is not skipped.
    const std::optional<PictureOrIcon> leading = NavDrawerList::leadingOf(item);
    if (!leading)
        return {};
    if (const auto* icon = std::get_if<MaterialIcon>(&*leading))
        return materialIconPixmap(*icon, 40, Qt::black, 1).toImage();
    // Reached only when the variant holds no MaterialIcon. A path that cannot be loaded gives a
    // null QImage, which the caller catches too.
    return QImage(std::get<AssetImage>(*leading).resourcePath());
}

TEST(StandInIcons, EveryBarTabShowsAnIconNeverAFilledSquare)
{
    const FlavorConfig& config = lindmarConfig();
    for (const auto* tabs : {&*config.bottomNav, &*config.bottomNavReview}) {
        // The icon size equals the 40 asked of pixmap() below, so the picture is measured at the
        // size the bar is set up for.
        BottomNavigationBar::Properties properties{.iconSize = 40};
        for (const BottomNavTab& tab : *tabs)
            properties.items.append(tab.item);
        BottomNavigationBar bar(properties);
        for (qsizetype index = 0; index < tabs->size(); ++index) {
            SCOPED_TRACE(tabs->at(index).item.label.toStdString());
            for (const bool selected : {true, false}) {
                // A tab is seen unselected by selecting its neighbour, wrapping at the end: with
                // four tabs, index 3 selects tab 0.
                bar.setSelectedIndex(selected ? int(index) : int((index + 1) % tabs->size()));
                const QImage shown = bar.button(int(index))->icon().pixmap(40).toImage();
                ASSERT_FALSE(shown.isNull());
                EXPECT_GT(paintedShare(shown), 0.05);
                EXPECT_LT(paintedShare(shown), kFilledSquareShare);
            }
        }
    }
}

TEST(StandInIcons, EveryHomeTileShowsAPictureOrAnIconNeverAFilledSquare)
{
    (void)lindmarConfig();
#define STAND_IN_TILE_TYPE(name, wireText) TileType::name,
    // The list macro expands to one enumerator for each tile type, so a type added to that list is
    // tested without a change here.
    const std::vector<TileType> types = {LINDMAR_TILE_TYPES(STAND_IN_TILE_TYPE)};
#undef STAND_IN_TILE_TYPE
    for (const TileType type : types) {
        const AssetImage picture = UIHelper::getTileIcon(type);
        SCOPED_TRACE(picture.assetName.toStdString());
        EXPECT_TRUE(resolvePicture(picture).has_value());
        // Resolving alone would not reveal a filled square, so the picture held by the card
        // painter is measured as well.
        const QImage& shown = TileCardPainter::builtInPicture(picture);
        ASSERT_FALSE(shown.isNull());
        EXPECT_GT(paintedShare(shown), 0.05);
        EXPECT_LT(paintedShare(shown), kFilledSquareShare);
    }
}

TEST(StandInIcons, EveryDrawerRowShowsAPictureOrAnIconNeverAFilledSquare)
{
    const FlavorConfig& config = lindmarConfig();
    // The flavor's own rows (the fixture wraps them in two bare ones), the
    // built-in rows, a remote row of every kind and "Refer and Earn".
    std::vector<NavDrawerItem> rows;
    // The two wrapping rows are recognised by title alone, so a flavor row with either title would
    // be left out as well.
    for (const NavDrawerItem& item : *config.navDrawerItems)
        if (item.title != fixture::kSharedFirstItem && item.title != fixture::kSharedLastItem)
            rows.push_back(item);
    for (const NavDrawerItem& item : DefaultConfig::navItems({}))
        rows.push_back(item);
// The enumerator's name becomes the title, so the trace of a failure tells which kind broke.
// Position and address are the same for each kind.
#define STAND_IN_DRAWER_KIND(name, wireName)                                                                           \
    rows.push_back(NavDrawerList::buildNavDrawerItem(                                                                  \
        {.position = 0, .title = QStringLiteral(#name), .type = NavDrawerItemType::name, .url = QString()}));
    LINDMAR_NAV_DRAWER_ITEM_TYPES(STAND_IN_DRAWER_KIND)
#undef STAND_IN_DRAWER_KIND
    rows.push_back(NavDrawerList::referAndEarnItem());
    for (const NavDrawerItem& item : rows) {
        SCOPED_TRACE(item.title.toStdString());
        const QImage shown = drawerRowPicture(item);
        ASSERT_FALSE(shown.isNull());
        EXPECT_GT(paintedShare(shown), 0.05);
        EXPECT_LT(paintedShare(shown), kFilledSquareShare);
    }
}

TEST(StandInIcons, ListRowPicturesShowAnIconNeverAFilledSquare)
{
    (void)lindmarConfig();
    // These spellings are lookup keys that go to commonImage as they stand; changing a letter
    // would test a different name.
    for (const char* name : {"time.png",
                             "calender.png",
                             "send.png",
                             "chat_reply.png",
                             "upcomming_live_video.png",
                             "folder.png",
                             "folder_doc.png",
                             "folder_pdf.png",
                             "duration.png",
                             "content_pdf.png",
                             "content_study_material.png",
                             "test_view_pdf.png",
                             "view_pdf_dialog.png",
                             "view_pdf_one.png",
                             "view_pdf_two.png",
                             "test_marks.png",
                             "close.png",
                             "done.png",
                             "course_plan_chek.png",
                             "chat_send.png"}) {
        SCOPED_TRACE(name);
        // The label is given no parent, so the unique_ptr deletes it at the end of each pass.
        const std::unique_ptr<QLabel> shown(
            course_widgets::assetIcon(AssetHelper::commonImage(QString::fromLatin1(name)).assetName, 24));
        const QImage picture = shown->pixmap().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_GT(paintedShare(picture), 0.05);
        EXPECT_LT(paintedShare(picture), kFilledSquareShare);
    }
}

TEST(StandInIcons, IconsAreTheFontsGlyphsDrawnOnce)
{
    // Checked first because Qt would otherwise fall back to another font, and the glyph checks
    // below would describe that one.
    ASSERT_TRUE(materialIconFontInstalled());
    const QFontMetricsF metrics(materialIconFont(48));
    // Every stand-in of the picture catalogue and of the bottom bar is a glyph the font has.
#define STAND_IN_CATALOGUE_NAME(getter, fileName) QStringLiteral(fileName),
    // Each entry expands with a trailing comma, which lets the two catalogues join into one
    // initializer list.
    QStringList names = {ASSET_HELPER_FLAVOR_IMAGES(STAND_IN_CATALOGUE_NAME)
                             ASSET_HELPER_COMMON_IMAGES(STAND_IN_CATALOGUE_NAME)};
#undef STAND_IN_CATALOGUE_NAME
    // Keeps only what follows the last slash, the bare file name that pictureStandInIcon is given
    // for the catalogue entries too.
    for (const BottomNavTab& tab : *lindmarConfig().bottomNav)
        names << tab.item.icon.section(u'/', -1);
    int standIns = 0;
    for (const QString& name : names) {
        if (const std::optional<MaterialIcon> icon = pictureStandInIcon(name)) {
            ++standIns;
            EXPECT_TRUE(metrics.inFontUcs4(icon->codePoint)) << name.toStdString();
        }
    }
    EXPECT_GT(standIns, 100);
    const QImage home = materialIconPixmap({0xE88A}, 48, Qt::black, 1).toImage();
    const QImage settings = materialIconPixmap({0xE8B8}, 48, Qt::black, 1).toImage();
    EXPECT_GT(paintedShare(home), 0.1);
    EXPECT_GT(paintedShare(settings), 0.1);
    // Two glyphs missing from the font could both come out as the same placeholder box; different
    // drawings rule that out.
    EXPECT_NE(home, settings);
    // The second request is the cached drawing.
    EXPECT_EQ(materialIconPixmap({0xE88A}, 48, Qt::black, 1).cacheKey(),
              materialIconPixmap({0xE88A}, 48, Qt::black, 1).cacheKey());
    // The lookup may come back empty: it has no general icon for names it does not map.
    EXPECT_FALSE(pictureStandInIcon(QStringLiteral("no_data.png")));
}

} // namespace
