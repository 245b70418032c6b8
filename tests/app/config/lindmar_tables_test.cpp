#include "app/config/flavor_config.h"

#include "app/config/default_config.h"
#include "app/config/placeholder_screen.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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
    EXPECT_EQ(own[0].goTo,
              (ScreenRequest{ScreenId::Discussion, {QStringLiteral("My Doubts"), true, QStringLiteral("-1"), true}}));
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

TEST(LindmarTables, TheSharedDrawerItemsFrameTheFlavorsOwnAfterSettings)
{
    const QList<NavDrawerItem> own = lindmarConfig().navDrawerItems->mid(1, 4);
    const QList<NavDrawerItem> items = DefaultConfig::navItems(own);

    struct Expected {
        const char* title;
        const char* picture;
        std::optional<ScreenId> goTo;
        NavDrawerItemType type;
        bool showInTestMode;
        bool black;
    };
    using enum NavDrawerItemType;
    const Expected shared[] = {
        {"Home", "drawer_home.png", ScreenId::Home, home, true, false},
        {"My Zone", "drawer_my_zone.png", ScreenId::MyZone, none, false, false},
        {"Invoices", "drawer_my_purchases.png", ScreenId::MyPurchases, none, false, false},
        {"Select Class", nullptr, ScreenId::AppCategoriesScreen, appCategory, false, false},
        {"Settings", "drawer_setting.png", ScreenId::Setting, none, true, false},
        {"Rate", "drawer_rate.png", std::nullopt, rate, false, true},
        {"Share", "drawer_share.png", std::nullopt, share, false, true},
        {"Logout", "drawer_logout.png", std::nullopt, logout, true, true},
    };
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.mid(5, 4), own);
    for (int index = 0; index < 8; ++index) {
        const Expected& expected = shared[index];
        const NavDrawerItem& item = items.at(index < 5 ? index : index + 4);
        SCOPED_TRACE(expected.title);
        EXPECT_EQ(item.title, QString::fromUtf8(expected.title));
        if (expected.picture) {
            ASSERT_TRUE(item.leading.has_value());
            EXPECT_EQ(item.leading->assetName, QStringLiteral("assets/images/") + QString::fromUtf8(expected.picture));
        } else {
            EXPECT_TRUE(item.icon.has_value());
        }
        EXPECT_EQ(item.goTo ? std::optional(item.goTo->id) : std::nullopt, expected.goTo);
        EXPECT_EQ(item.itemType, expected.type);
        EXPECT_EQ(item.showInTestMode, expected.showInTestMode);
        EXPECT_FALSE(item.showInGuestMode);
        EXPECT_FALSE(item.showOnlyInReviewMode);
        const std::optional<tk::Color> black =
            expected.black ? std::optional(tk::Color(0xFF000000)) : std::optional<tk::Color>();
        EXPECT_EQ(item.color, black);
        EXPECT_EQ(item.itemTextColor, black);
    }
    EXPECT_EQ(items[1].goTo->arguments, (QVariantList{true, QStringLiteral("My Zone")}));
    EXPECT_EQ(items[2].goTo->arguments, QVariantList{QStringLiteral("Invoices")});

    // Every screen the shared items open is one the app can make; Home, the
    // settings page, the progress report, the timetable, My Zone, the
    // purchases, the category picker, the help chat and the doubts are real
    // screens, registered by the app's start.
    ScreenFactories factories;
    addPlaceholderScreens(factories);
    for (const NavDrawerItem& item : items) {
        if (item.goTo && item.goTo->id != ScreenId::Home && item.goTo->id != ScreenId::StudentReport &&
            item.goTo->id != ScreenId::Setting && item.goTo->id != ScreenId::VideoTimetable &&
            item.goTo->id != ScreenId::MyZone && item.goTo->id != ScreenId::MyPurchases &&
            item.goTo->id != ScreenId::AppCategoriesScreen && item.goTo->id != ScreenId::ChatScreen &&
            item.goTo->id != ScreenId::Discussion) {
            const std::unique_ptr<QWidget> screen(factories.make(*item.goTo));
            EXPECT_NE(dynamic_cast<PlaceholderScreen*>(screen.get()), nullptr) << qPrintable(item.title);
        }
    }
}

TEST(LindmarTables, TheCourseTabOrderingHasEveryBuiltInSwitchAndPosition)
{
    const CourseTabOrdering& ordering = DefaultConfig::courseTabOrdering();
    EXPECT_EQ(&ordering, &DefaultConfig::courseTabOrdering());
    const std::vector<bool> switches = {
        ordering.visibility1,  ordering.visibility2,  ordering.visibility3, ordering.visibility4, ordering.visibility5,
        ordering.visibility6,  ordering.visibility7,  ordering.visibility8, ordering.visibility9, ordering.visibility10,
        ordering.visibility11, ordering.visibility12, ordering.visibility13};
    EXPECT_EQ(switches, (std::vector<bool>{true, true, false, false, false, false, false, false, false, false, false,
                                           true, false}));
    const std::vector<int> positions = {
        ordering.overviewPosition,  ordering.livePosition,     ordering.contentPosition, ordering.coursesPosition,
        ordering.testsPosition,     ordering.demoPosition,     ordering.feedPosition,    ordering.telegramPosition,
        ordering.allDoubtsPosition, ordering.myDoubtsPosition, ordering.groupsPosition,  ordering.vodPosition};
    EXPECT_EQ(positions, (std::vector<int>{0, 2, 3, 4, 5, 1, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(ordering.extraEntries.isEmpty());

    // By position the tabs read as a course screen shows them.
    std::vector<std::pair<int, QString>> tabs = {{ordering.overviewPosition, QStringLiteral("Overview")},
                                                 {ordering.livePosition, QStringLiteral("Live")},
                                                 {ordering.contentPosition, QStringLiteral("Content")},
                                                 {ordering.coursesPosition, QStringLiteral("Courses")},
                                                 {ordering.testsPosition, QStringLiteral("Tests")},
                                                 {ordering.demoPosition, QStringLiteral("Demo")},
                                                 {ordering.feedPosition, QStringLiteral("Feed")},
                                                 {ordering.telegramPosition, QStringLiteral("Telegram")},
                                                 {ordering.allDoubtsPosition, QStringLiteral("All Doubts")},
                                                 {ordering.myDoubtsPosition, QStringLiteral("My Doubts")},
                                                 {ordering.groupsPosition, QStringLiteral("Groups")},
                                                 {ordering.vodPosition, QStringLiteral("VOD")}};
    std::ranges::sort(tabs);
    QStringList shown;
    for (const auto& tab : tabs)
        shown << tab.second;
    EXPECT_EQ(shown, QStringList({QStringLiteral("Overview"), QStringLiteral("Demo"), QStringLiteral("Live"),
                                  QStringLiteral("Content"), QStringLiteral("Courses"), QStringLiteral("Tests"),
                                  QStringLiteral("Feed"), QStringLiteral("Telegram"), QStringLiteral("All Doubts"),
                                  QStringLiteral("My Doubts"), QStringLiteral("Groups"), QStringLiteral("VOD")}));
}

} // namespace
