#include "app/config/flavor_config.h"

#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using fixture::lindmarConfig;

QStringList labels(const QList<BottomNavTab>& tabs)
{
    QStringList result;
    for (const BottomNavTab& tab : tabs) {
        result << tab.item.label;
    }
    return result;
}

TEST(LindmarTables, BottomBarPicturesAreTheFlavorsOwnAndStayTheSameWhenSelected)
{
    const FlavorConfig& config = lindmarConfig();
    const QString folder = QStringLiteral("assets/images/flavors/") + *config.alias + u'/';

    EXPECT_EQ(labels(*config.bottomNav),
              QStringList({QStringLiteral("Home"), QStringLiteral("Store"), QStringLiteral("My Courses"),
                           QStringLiteral("Help"), QStringLiteral("Doubt AI")}));
    for (const auto* tabs : {&*config.bottomNav, &*config.bottomNavReview}) {
        for (const BottomNavTab& tab : *tabs) {
            EXPECT_TRUE(tab.item.icon.startsWith(folder)) << qPrintable(tab.item.icon);
            EXPECT_EQ(tab.item.activeIcon, tab.item.icon);
        }
    }
    EXPECT_EQ(config.bottomNav->at(4).item.icon, folder + QStringLiteral("bottom_nav_doubt_buddy.png"));
}

TEST(LindmarTables, ReviewModeShowsHomeDownloadsAndHelpOnly)
{
    const QList<BottomNavTab>& review = *lindmarConfig().bottomNavReview;

    ASSERT_EQ(labels(review),
              QStringList({QStringLiteral("Home"), QStringLiteral("Downloads"), QStringLiteral("Help")}));
    EXPECT_EQ(review[0].screen, (ScreenRequest{ScreenId::Dashboard, {}}));
    EXPECT_EQ(review[1].screen, (ScreenRequest{ScreenId::Downloads, {0, true}}));
    EXPECT_EQ(review[2].screen, (ScreenRequest{ScreenId::ChatScreen, {true}}));
}

TEST(LindmarTables, DoubtAiTabStandsForTheInstantDoubtPage)
{
    const FlavorConfig& config = lindmarConfig();

    const BottomNavTab& doubtAi = config.bottomNav->at(4);
    EXPECT_EQ(doubtAi.item.label, QStringLiteral("Doubt AI"));
    EXPECT_EQ(doubtAi.screen.id, ScreenId::DummyScreen);
    EXPECT_EQ(config.bottomNavAlias->value(QStringLiteral("Doubt AI")), (ScreenRequest{ScreenId::DoravUvezo, {true}}));
    // Every stand-in tab, in either bar, has a screen to open instead.
    for (const auto* tabs : {&*config.bottomNav, &*config.bottomNavReview}) {
        for (const BottomNavTab& tab : *tabs) {
            if (tab.screen.id == ScreenId::DummyScreen) {
                EXPECT_TRUE(config.bottomNavAlias->contains(tab.item.label)) << qPrintable(tab.item.label);
            }
        }
    }
}

TEST(LindmarTables, FlavorDrawerItemsGoThroughThePlacementInOrder)
{
    const QList<NavDrawerItem>& items = *lindmarConfig().navDrawerItems;

    QStringList titles;
    for (const NavDrawerItem& item : items) {
        titles << item.title;
    }
    EXPECT_EQ(titles, QStringList({fixture::kSharedFirstItem, QStringLiteral("My Doubts"), QStringLiteral("Downloads"),
                                   QStringLiteral("Live Classes"), QStringLiteral("Student Progress Report"),
                                   fixture::kSharedLastItem}));
    const QList<NavDrawerItem> own = items.mid(1, 4);
    for (const NavDrawerItem& item : own) {
        EXPECT_TRUE(item.icon.has_value()) << qPrintable(item.title);
        EXPECT_TRUE(item.goTo.has_value()) << qPrintable(item.title);
        EXPECT_FALSE(item.showInGuestMode) << qPrintable(item.title);
        EXPECT_FALSE(item.showOnlyInReviewMode) << qPrintable(item.title);
        EXPECT_EQ(item.showInTestMode, item.title == QStringLiteral("My Doubts")) << qPrintable(item.title);
    }
    EXPECT_EQ(own[0].goTo, (ScreenRequest{ScreenId::Discussion,
                                          {QStringLiteral("My Doubts"), true, QStringLiteral("-1"), true, true}}));
}

TEST(LindmarTables, LiveClassesTimetableSetsItsFirstSecondThirdAndSixthSwitches)
{
    const ScreenRequest& timetable = *lindmarConfig().navDrawerItems->at(3).goTo;
    ASSERT_EQ(timetable.id, ScreenId::VideoTimetable);
    ASSERT_FALSE(timetable.arguments.isEmpty());
    EXPECT_EQ(timetable.arguments[0], QStringLiteral("Live Classes"));

    for (int nth = 1; nth <= 8; ++nth) {
        const QVariant value = timetable.arguments.value(nth);
        if (nth == 1 || nth == 2 || nth == 3 || nth == 6) {
            EXPECT_EQ(value, QVariant(true)) << "switch " << nth;
        } else {
            // Left to the screen's own default.
            EXPECT_FALSE(value.isValid()) << "switch " << nth;
        }
    }
}

TEST(LindmarTables, HomeTilesComeInTheFlavorsOrder)
{
    const QList<TileType> expected = {
        TileType::folderFilter4,  TileType::folderFilter1, TileType::folderFilter3,     TileType::folderFilter7,
        TileType::folderFilter2,  TileType::folderFilter5, TileType::folderFilter6,     TileType::notes,
        TileType::featuredVideos, TileType::freeTests,     TileType::freeFolderCourses, TileType::blog,
        TileType::store};
    EXPECT_EQ(lindmarConfig().customTileSequence, expected);
}

} // namespace
