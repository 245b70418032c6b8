// The side drawer's rows, the home area's pages and cards, one client's
// bottom bar and the client tile designs, on the offscreen platform against
// the loopback fake.

#include "app/blocs/app_category/app_category_bloc.h"
#include "app/config/default_config.h"
#include "app/config/nav_drawer_list.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/home/app_category_data.h"
#include "app/models/home/nav_drawer_model.h"
#include "app/models/home/tile_model.h"
#include "app/screens/app_categories/app_categories_screen.h"
#include "app/screens/featured_classes/featured_classes.h"
#include "app/screens/home/home_area_screens.h"
#include "app/screens/nav_drawer/nav_drawer.h"
#include "app/screens/quick_links/quick_links.h"
#include "app/screens/recent_activity/recent_activity_screen.h"
#include "app/screens/recent_activity/watched_progress.h"
#include "app/screens/search/search.h"
#include "app/screens/test_series/test_series_screens.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/orlenby_bottom_nav_bar.h"
#include "app/ui/tiles/horizontal_courses_card.h"
#include "app/ui/tiles/tile_designs.h"
#include "app/ui/tiles/tile_sizing.h"
#include "tests/app/api/endpoints/home/home_samples.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/screens/home_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {

using fixture::FakeReply;
using namespace Qt::StringLiterals;

QStringList drawerTitlesOf(const QList<NavDrawerItem>& items)
{
    // The order of the items is kept, so a comparison of title lists also checks where each row
    // stands.
    QStringList titles;
    for (const NavDrawerItem& item : items)
        titles.push_back(item.title);
    return titles;
}

tk::Json homeAreaDrawerRecord(qint64 position, const char* title, const char* type)
{
    // The position is written as a JSON number. The case with a position sent as text therefore
    // builds its record by hand.
    return {{"position", position}, {"title", title}, {"type", type}, {"url", ""}};
}

// A stored recent-activity entry of the sample course's video.
tk::Json historyEntry(const char* title, const char* duration, const char* position)
{
    // The sample item supplies the other fields. Duration and position are both text, as the
    // progress reader takes them, and the position counts seconds.
    tk::Json video = samples::contentItemJson();
    video["Title"] = title;
    video["duration"] = duration;
    video["current_position"] = position;
    return {{"videoData", video}, {"courseData", samples::courseJson()}, {"timestamp", "2026-12-01T10:00:00.000"}};
}

// The flavor settings are shared by the whole process, so this fixture remembers the drawer list
// before a test and puts it back afterwards. Tests store their data first and open a page second.
class HomeAreaScreens : public fixture::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // The factories are registered before any page opens, so that routes leading from one page
        // to another can be built.
        addHomeAreaScreens(ScreenFactories::shared());
        addTestSeriesScreens(ScreenFactories::shared());
        savedDrawer = fixture::flavor().navDrawerItems;
    }

    void TearDown() override
    {
        // Guest mode and the drawer list are put back even when an assertion ended the test early.
        // Test mode is not, so a test that turns it on must turn it off itself.
        fixture::flavor().guestMode = false;
        fixture::flavor().navDrawerItems = savedDrawer;
        HomeTest::TearDown();
    }

    void open(QWidget* page)
    {
        // Each call starts over with a blank root below the page, so a test can open several pages
        // in turn and search the window without meeting an earlier one.
        start(new QWidget);
        window()->resize(420, 900);
        (void)m_navigator->push(tk::pageRoute(page));
    }

    // The cached app settings with `drawer` as their "nav_drawer" and the
    // configuration's refer-and-earn switch.
    static void storeSettings(const tk::Json& drawer, bool referAndEarn)
    {
        tk::Json settings = {{"tiles", tk::Json::array()}, {"nav_drawer", drawer}};
        (void)LocalRepo::writeText(local_repo_keys::kAppSettingsJsonData, QString::fromStdString(settings.dump()));
        // The full sample configuration is taken and one switch changed in it, so the other
        // settings stay as they are in every case. The switch is the text "1" or "0", not a
        // boolean.
        tk::Json configuration = fixture::configurationReply()["data"];
        configuration["enable_refer_earn"] = referAndEarn ? "1" : "0";
        (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(configuration));
        // The settings held in memory are dropped after both writes. Otherwise a case could still
        // be answered from the settings of the case before it.
        fixture::flavor().remoteAppConfig.reset();
    }

    // An unset list is a state of its own and is put back as such; the tests fall back to an empty
    // list when they need a value.
    std::optional<QList<NavDrawerItem>> savedDrawer;
};

TEST_F(HomeAreaScreens, TheDrawerListFollowsItsSourceAndModes)
{
    // Titles are listed in the order expected. A missing Home is added at the front and a missing
    // Logout at the end, and Refer and Earn goes before Home. In the third case the positions 9,
    // 3, 1 do not reorder the records, and since all three kinds are there none is added twice. In
    // the last, two kinds are dropped, and a type of "home" in lower case does not count as Home,
    // so a Home row is added beside "Mine".
    const struct {
        const char* name;
        tk::Json drawer;
        bool referAndEarn;
        QStringList titles;
    } cases[] = {
        {"one record",
         tk::Json::array({homeAreaDrawerRecord(2, "Tests", "LIVE_TEST")}),
         false,
         {u"Home"_s, u"Tests"_s, u"Logout"_s}},
        {"one record with refer and earn",
         tk::Json::array({homeAreaDrawerRecord(2, "Tests", "LIVE_TEST")}),
         true,
         {u"Refer and Earn"_s, u"Home"_s, u"Tests"_s, u"Logout"_s}},
        {"home and logout present, descending positions",
         tk::Json::array({homeAreaDrawerRecord(9, "Start", "HOME"), homeAreaDrawerRecord(3, "Invite", "REFER_AND_EARN"),
                          homeAreaDrawerRecord(1, "Bye", "LOGOUT")}),
         true,
         {u"Start"_s, u"Invite"_s, u"Bye"_s}},
        {"dropped kinds and a lower-case home",
         tk::Json::array({homeAreaDrawerRecord(1, "Calc", "ELIGIBILITY_CALCULATOR"),
                          homeAreaDrawerRecord(2, "Help", "SOCIAL_HELP"), homeAreaDrawerRecord(3, "Mine", "home")}),
         false,
         {u"Home"_s, u"Mine"_s, u"Logout"_s}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The settings must be stored before the list is asked for, since the list is built from
        // what is stored at that moment.
        storeSettings(testCase.drawer, testCase.referAndEarn);
        EXPECT_EQ(drawerTitlesOf(NavDrawerList::handleNavDrawerItems()), testCase.titles);
    }
    // A position sent as text spoils the whole remote list: the flavor's list
    // shows, with Refer and Earn before Rate.
    fixture::flavor().navDrawerItems = DefaultConfig::navItems(savedDrawer.value_or(QList<NavDrawerItem>()));
    // The switch is on here, which is what puts Refer and Earn into the built-in list.
    storeSettings(tk::Json::array({{{"position", "1"}, {"title", "Tests"}, {"type", "LIVE_TEST"}, {"url", ""}}}), true);
    const QStringList builtIn = drawerTitlesOf(NavDrawerList::handleNavDrawerItems());
    // The size is asserted, not merely expected, because a shorter list would make the read at
    // index 10 invalid.
    ASSERT_EQ(builtIn.size(), 13);
    EXPECT_EQ(builtIn.indexOf(u"Refer and Earn"_s), 9);
    EXPECT_EQ(builtIn.at(10), u"Rate");
    // A record with a title and no type still becomes a row: it gets the home picture and no
    // action, so code that runs goTo has to check it first.
    const NavDrawerItem unknown = NavDrawerList::buildNavDrawerItem(NavDrawerModel{.title = u"Odd"_s});
    EXPECT_FALSE(unknown.goTo);
    EXPECT_EQ(unknown.leading->assetName, u"assets/images/drawer_home.png");

    // Test mode: the built-in list's test rows only, the remote list unused.
    storeSettings(tk::Json::array({homeAreaDrawerRecord(2, "Tests", "LIVE_TEST")}), false);
    // The mode is switched before navItems is called again, so the built-in list is made while
    // test mode is on.
    fixture::flavor().testMode = true;
    fixture::flavor().navDrawerItems = DefaultConfig::navItems(savedDrawer.value_or(QList<NavDrawerItem>()));
    QStringList shown;
    // Two steps decide what is seen: the first call gives the list, the second filters each row.
    // Comparing the first result alone would miss the rows that test mode hides.
    for (const NavDrawerItem& item : NavDrawerList::handleNavDrawerItems())
        if (NavDrawerList::handleNavTilesVisibility(item))
            shown.push_back(item.title);
    // The stored "Tests" record is absent, which shows that the remote list was passed over.
    EXPECT_EQ(shown, (QStringList{u"Home"_s, u"Settings"_s, u"My Doubts"_s, u"Logout"_s}));
    fixture::flavor().testMode = false;

    // A short built-in list gets Refer and Earn at its end.
    fixture::flavor().navDrawerItems =
        QList<NavDrawerItem>{NavDrawerItem{.title = u"A"_s}, NavDrawerItem{.title = u"B"_s}};
    // An empty remote list also falls back to the built-in one. Its two rows end before index 9,
    // where Refer and Earn stood above, so the row is appended. No Home or Logout is added to a
    // built-in list.
    storeSettings(tk::Json::array(), true);
    EXPECT_EQ(drawerTitlesOf(NavDrawerList::handleNavDrawerItems()),
              (QStringList{u"A"_s, u"B"_s, u"Refer and Earn"_s}));
}

TEST_F(HomeAreaScreens, TheDrawerShowsItsRowsAndAGuestOnlyTheLogin)
{
    storeSettings(tk::Json::array({homeAreaDrawerRecord(2, "Tests", "LIVE_TEST")}), false);
    open(new NavDrawer);
    ASSERT_TRUE(shows(u"Tests"_s));
    EXPECT_TRUE(ts::showsText(window(), u"Asha"_s));
    // The rows are read from the drawer itself as well as from the window, so their order is
    // checked too.
    EXPECT_EQ(drawerTitlesOf(window()->findChild<NavDrawer*>()->shownItems()),
              (QStringList{u"Home"_s, u"Tests"_s, u"Logout"_s}));

    // The mode is set before the second drawer is made, and TearDown clears it again.
    fixture::flavor().guestMode = true;
    open(new NavDrawer);
    ASSERT_TRUE(shows(u"Continue to Login"_s));
    EXPECT_TRUE(window()->findChild<NavDrawer*>()->shownItems().isEmpty());
}

// The worked examples of the time-left label and the bar.
TEST_F(HomeAreaScreens, WatchedProgressReadsTheDurationsUnits)
{
    // "1 hr 5 min" is 3900 seconds; with 600 watched, 3300 are left, which is 55 minutes. 45
    // seconds left still show as 1 min. A position past the end, 9000 of 7200, is held at a full
    // bar with no label. A clock form such as "01:05:00" names no units and gives an empty bar and
    // label, while "1hr" without a space does read. A position that is not a number counts as 0.
    const struct {
        const char* duration;
        const char* position;
        double fraction;
        const char* label;
    } cases[] = {
        {"1 hr 5 min", "600", 600.0 / 3900, "55 mins left"},
        {"45 sec", "", 0, "1 min left"},
        {"2 hrs", "7200", 1, ""},
        {"2 hr", "9000", 1, ""},
        {"01:05:00", "10", 0, ""},
        {"1hr 30 mins", "0", 0, "1 hr 30 mins left"},
        {"3 hr", "abc", 0, "3 hr left"},
        {"", "5", 0, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.duration);
        const WatchedProgressValues values =
            WatchedProgressValues::of(QString::fromUtf8(testCase.duration), QString::fromUtf8(testCase.position));
        // The fraction is a quotient such as 600 / 3900, so it is compared with a tolerance.
        EXPECT_NEAR(values.fraction, testCase.fraction, 1e-9);
        EXPECT_EQ(values.label(), QString::fromUtf8(testCase.label));
    }
}

TEST_F(HomeAreaScreens, RecentActivityDropsOnlyTheEntryThatDoesNotRead)
{
    // No history has been stored yet, and the page answers with its empty notice.
    open(new RecentActivityScreen);
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<NoData*>() != nullptr; }));

    // 300 of 600 seconds are watched, which gives the "5 mins left" looked for below.
    const tk::Json good = historyEntry("Vectors", "10 min", "300");
    // The broken entry has text where an object belongs and stands between two good ones, so the
    // count of 2 shows that reading goes on past it.
    const tk::Json list = tk::Json::array({good, {{"videoData", "broken"}}, good});
    (void)LocalRepo::writeText(local_repo_keys::kVideoHistory, QString::fromStdString(list.dump()));
    open(new RecentActivityScreen);
    ASSERT_TRUE(shows(u"Vectors"_s));
    EXPECT_EQ(window()->findChildren<QWidget*>(u"videoHistoryTile"_s).size(), 2);
    EXPECT_TRUE(ts::showsText(window(), u"5 mins left"_s));

    (void)LocalRepo::writeText(local_repo_keys::kVideoHistory, u"not json"_s);
    // Stored text that is not JSON at all ends in the same empty notice as no history.
    open(new RecentActivityScreen);
    EXPECT_TRUE(ts::waitFor([this] { return window()->findChild<NoData*>() != nullptr; }));
}

TEST_F(HomeAreaScreens, QuickLinksAndFeaturedClassesShowTheirErrorText)
{
    tk::Json badDate = samples::quickLinkJson();
    // This text is no date, so the record fails to read. The error shown names the field, hence
    // the partial match on "datetime" below.
    badDate["datetime"] = "soon";
    server.on("GET", "/api/get/quick_links",
              FakeReply::json({{"status", 200}, {"msg", ""}, {"data", tk::Json::array({badDate})}, {"message", ""}}));
    open(new QuickLinks(u"Useful Links"_s));
    ASSERT_TRUE(ts::waitFor([this] { return ts::showsText(window(), u"datetime"_s, ts::TextMatch::Contains); }));

    // The route is set again with a good record and a new page opened, so the results cannot come
    // from the first reply.
    server.on(
        "GET", "/api/get/quick_links",
        FakeReply::json(
            {{"status", 200}, {"msg", ""}, {"data", tk::Json::array({samples::quickLinkJson()})}, {"message", ""}}));
    open(new QuickLinks(u"Useful Links"_s));
    ASSERT_TRUE(shows(u"Results"_s));
    EXPECT_TRUE(ts::showsText(window(), u"View"_s));

    // The reply is a failure by its HTTP status, and the page shows the message from its body.
    server.on("GET", "/api/get/live_classv2", FakeReply::json({{"message", "Server is down"}}, 500));
    open(new FeaturedClasses(u"Free Classes"_s));
    EXPECT_TRUE(shows(u"Server is down"_s));
}

// The stored pick starts chosen and is the one sent; the search finds by
// trimmed, lower-cased name.
TEST_F(HomeAreaScreens, ThePickerStartsOnTheStoredCategoryAndSavesOne)
{
    // The second category is a copy of the sample with another id and name, so both records have
    // every field the reader needs.
    tk::Json nine = samples::appCategoryJson();
    nine["id"] = "9";
    nine["name"] = "Class 9";
    (void)LocalRepo().setAppCategories(
        {AppCategoryData::fromJson(nine), AppCategoryData::fromJson(samples::appCategoryJson())});
    // The server lists the two in the reverse of the stored order. Class 9 is first in the store
    // and last here, so a picker that just chose the first row of the reply would fail the check
    // on the id.
    server.on("GET", "/api/get/app_categories",
              FakeReply::json(
                  {{"message", "ok"}, {"status", 200}, {"data", tk::Json::array({samples::appCategoryJson(), nine})}}));
    server.on("POST", "/api/post/update_user_app_category", FakeReply::json({{"status", 200}, {"message", "ok"}}));
    auto* picker = new AppCategoriesScreen;
    open(picker);
    ASSERT_TRUE(shows(u"Class 9"_s));
    // The choice is asserted to exist before it is dereferenced.
    ASSERT_TRUE(picker->chosen());
    EXPECT_EQ(picker->chosen()->id, u"9");
    // Trimmed and lower-cased, the text is "class 1", which is part of "class 10" but not of
    // "class 9".
    ASSERT_TRUE(ts::typeInto(window(), u"Search Category"_s, u"  CLASS 1 "_s));
    EXPECT_TRUE(ts::waitFor([this] { return !ts::showsText(window(), u"Class 9"_s); }));
    EXPECT_TRUE(shows(u"Class 10"_s));

    // The chosen Class 9 is filtered out of view at this point, so the save must send the stored
    // choice and not a row that happens to be showing.
    ASSERT_TRUE(ts::clickText(window(), u"Save"_s));
    // The request is sent asynchronously. Waiting for it first keeps front() from being called on
    // an empty list.
    ASSERT_TRUE(ts::waitFor([this] { return !server.requestsTo(u"/api/post/update_user_app_category").isEmpty(); }));
    // The form field carries the id as a bracketed list, even for one category.
    EXPECT_EQ(server.requestsTo(u"/api/post/update_user_app_category").front().formValue(u"app_category"), u"[9]"_s);
    EXPECT_TRUE(ts::waitFor([this] { return routeNames().contains(u"Home"_s); }));
}

TEST_F(HomeAreaScreens, SavingWithNothingChosenAsksForACategory)
{
    // The server never replies, so no category arrives to be chosen and Save meets an empty
    // choice.
    server.on("GET", "/api/get/app_categories", FakeReply::noAnswer());
    open(new AppCategoriesScreen);
    // The leading space is part of the text that is matched.
    ASSERT_TRUE(shows(u" Select Category"_s));
    ASSERT_TRUE(ts::clickText(window(), u"Save"_s));
    EXPECT_TRUE(ts::waitFor([this] { return snackBarText() == u"Please select a category"; }));
    // This is checked after the notice has appeared, when the click has been handled and a request
    // would have been due.
    EXPECT_TRUE(server.requestsTo(u"/api/post/update_user_app_category").isEmpty());
}

// A popular course's card in the strip's 250 px keeps its whole 16:9
// picture; what does not fit goes at the bottom.
TEST_F(HomeAreaScreens, APopularCourseCardKeepsItsWholePicture)
{
    // All four feature lines are filled in, so the content competes with the picture for the
    // card's height.
    const tk::Json course = {{"id", "5"},
                             {"course_name", "Maths Foundation"},
                             {"type", "COURSE"},
                             {"course_feature_1", "40+ recorded lectures"},
                             {"course_feature_2", "Chapter-wise PDF notes"},
                             {"course_feature_3", "Weekly live doubt sessions"},
                             {"course_feature_4", "Full-length mock tests"}};
    auto* card = new HorizontalCoursesCard(AllCourseData::fromJson(course));
    open(card);
    // The height is fixed once the page is open, so the layout has to settle again, which is why
    // the check further down waits.
    card->setFixedHeight(250);
    // The picture must stay the first item of the card's layout for this lookup to find it.
    QWidget* picture = card->layout()->itemAt(0)->widget();
    ASSERT_NE(picture, nullptr);
    // The picture is as wide as the card less 1 px on either side. A card 420 wide gives 418 * 9 /
    // 16 = 235 in whole pixels, which leaves 15 of the 250 for the rest.
    EXPECT_TRUE(ts::waitFor([&] { return picture->height() == (card->width() - 2) * 9 / 16; }))
        << picture->height() << " for a card " << card->width() << " wide";
}

// The page is there to type into: its field has the keys as it opens.
TEST_F(HomeAreaScreens, TheSearchFieldTakesTheKeysAsThePageOpens)
{
    open(new Search);
    auto* field = window()->findChild<QLineEdit*>(u"searchField"_s);
    ASSERT_NE(field, nullptr);
    // Focus arrives with the window's events and not at once, so it is waited for.
    ASSERT_TRUE(ts::waitFor([field] { return field->hasFocus(); }));
    // The keys go to whichever widget has the focus, not straight to the field, so the text lands
    // there only if the page gave the field the focus without a click.
    QTest::keyClicks(QApplication::focusWidget(), u"maths"_s);
    EXPECT_EQ(field->text(), u"maths");
}

// A failed search keeps the typed text; a second try shows the tabs.
TEST_F(HomeAreaScreens, AFailedSearchKeepsTheTextAndTheNextOneShowsTabs)
{
    // The connection is dropped without a reply, which makes this a network failure and not an
    // error message from the server.
    server.on("POST", "/api/get/search", FakeReply::drop());
    auto* search = new Search;
    open(search);
    ASSERT_TRUE(ts::typeInto(window(), u"Search"_s, u"maths"_s));
    // The search is started by a direct call and takes its term from the field.
    search->performSearch();
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<Offline*>() != nullptr; }));
    EXPECT_EQ(window()->findChild<QLineEdit*>(u"searchField"_s)->text(), u"maths");

    // The same course is sent twice and counted twice in "Courses (2)", so equal ids are not
    // merged. The reply holds two kinds of result and two tabs are expected.
    const tk::Json course = {{"id", "5"}, {"course_name", "Maths Foundation"}, {"type", "COURSE"}};
    server.on("POST", "/api/get/search",
              FakeReply::json({{"status", 200},
                               {"courses_with_folder", tk::Json::array({course, course})},
                               {"test_series", tk::Json::array({{{"id", "1"}, {"title", "Mock"}}})}}));
    // Nothing is typed again before the second try, so the term it sends must be the text kept
    // from the first.
    search->performSearch();
    ASSERT_TRUE(ts::waitFor([this] { return ts::shownTabLabels(window()).size() == 2; }));
    EXPECT_EQ(ts::shownTabLabels(window()), (QStringList{u"Courses (2)"_s, u"Tests (1)"_s}));
    // The newest request is read, since the failed try may stand before it.
    EXPECT_EQ(server.requestsTo(u"/api/get/search").back().json()["search_term"], "maths");
}

TEST_F(HomeAreaScreens, TheClientBarKeepsItsItemsOutOfTheInset)
{
    // The cases vary one thing at a time from the first: an inset of 34 below the bar, then a
    // wider bar with more items.
    const struct {
        double inset;
        double width;
        int count;
    } cases[] = {{0, 360, 3}, {34, 360, 3}, {0, 600, 5}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.inset);
        const double total = OrlenbyBottomNavBar::totalHeight(testCase.inset);
        EXPECT_EQ(OrlenbyBottomNavBar::barHeight(testCase.inset), 72 + testCase.inset);
        // Starting from 0 makes the first gap the distance from the left edge to the first item.
        double previousRight = 0;
        double gapSum = 0;
        for (int i = 0; i < testCase.count; ++i) {
            const QRectF item = OrlenbyBottomNavBar::itemRect(i, testCase.count, testCase.width, testCase.inset);
            EXPECT_EQ(item.width(), 72);
            EXPECT_EQ(item.height(), 88);
            // Items end where the inset begins. With an inset of 34 the bar is 106 high, yet the
            // items still stand on its upper 72.
            EXPECT_DOUBLE_EQ(item.bottom(), total - testCase.inset);
            // 16 above the white bar's top edge.
            EXPECT_DOUBLE_EQ(item.top(), total - testCase.inset - 72 - 16);
            gapSum += item.left() - previousRight;
            previousRight = item.right();
        }
        // What the items leave free is shared out equally: (360 - 3 * 72) / 3 = 48. Half a gap
        // stands at either end, so the sum up to the last item is 24 + 2 * 48 = 120, and the
        // remaining 24 lie to its right. Five items in 600 also get gaps of 48, with a sum of 216.
        const double gap = (testCase.width - testCase.count * 72) / testCase.count;
        EXPECT_NEAR(gapSum, gap / 2 + (testCase.count - 1) * gap, 1e-9);
    }
    // The arc's top is 27.5 above the bar, the fill runs to the bottom.
    const QRectF arc = OrlenbyBottomNavBar::arcFill(360, 112).boundingRect();
    // In a height of 112 with no inset, the bar's top is at 112 - 72 = 40, and 40 - 27.5 = 12.5.
    // The bounds come from a curved path, hence the tolerance.
    EXPECT_NEAR(arc.top(), 12.5, 0.01);
    EXPECT_EQ(arc.bottom(), 112);
}

TEST_F(HomeAreaScreens, ClientDesignsFollowTheirRows)
{
    // These pairs pin the mapping from theme number to design, so changing a row of that mapping
    // has to be matched here.
    EXPECT_EQ(tileDesignForTheme(56), TileDesign::SorrelpikeTile);
    EXPECT_EQ(tileDesignForTheme(20), TileDesign::GravensbyTile);
    EXPECT_EQ(tileDesignForTheme(79), TileDesign::YarrowduneTile);
    EXPECT_EQ(tileDesignForTheme(69), TileDesign::ThemeOneTile);
    const TileModel tile = TileModel::fromJson({{"title", "Courses"}, {"type", "COURSES"}});
    // The screen size is passed in because some measures follow the screen and not the cell, as
    // the ring's tap area does below.
    const TileSizing sizing{.screen = QSizeF(400, 800)};
    const QSizeF cell(190, 100);
    // The layout is computed as plain data without a widget, so positions and colours can be
    // checked without painting.
    const TileCardPaint sorrelpike = layoutTileDesign(TileDesign::SorrelpikeTile, tile, cell, sizing);
    // The tap area is the 190 by 100 cell less 5 px on every side.
    EXPECT_EQ(sorrelpike.tapArea, QRectF(5, 5, 180, 90));
    // The count is asserted first because the next line indexes into the boxes.
    ASSERT_EQ(sorrelpike.boxes.size(), 2);
    EXPECT_EQ(sorrelpike.boxes[0].shadows.front().color, tk::Color(0x1A0379E2));
    EXPECT_EQ(sorrelpike.chevrons.size(), 2);
    EXPECT_EQ(sorrelpike.texts.front().fontSize, 17);
    EXPECT_EQ(sorrelpike.icons.front().rect.size(), QSizeF(45, 45));
    // These two designs leave a part out altogether, so code that paints a layout must cope with
    // empty lists.
    EXPECT_TRUE(layoutTileDesign(TileDesign::PembrevaleTile, tile, cell, sizing).chevrons.isEmpty());
    EXPECT_TRUE(layoutTileDesign(TileDesign::OmbrellineTile, tile, cell, sizing).texts.isEmpty());
    // The ledge shows a 6 px band under the card layer.
    const TileCardPaint glimsettle = layoutTileDesign(TileDesign::GlimsettleTile, tile, cell, sizing);
    // The first box is the ledge at the back and the second the card over it, so their order in
    // the list matters.
    EXPECT_EQ(glimsettle.boxes[0].color, tk::Color(0xFFF44336));
    EXPECT_EQ(glimsettle.boxes[1].rect.bottom(), glimsettle.boxes[0].rect.bottom() - 6);
    // Only the ring of the icon-ring design takes taps.
    const TileCardPaint gravensby = layoutTileDesign(TileDesign::GravensbyTile, tile, QSizeF(190, 140), sizing);
    // The ring is sized from the screen: 0.085 of 800 is 68 px, whatever the cell's height of 140.
    // The title starts below it and so lies outside the tap area.
    EXPECT_DOUBLE_EQ(gravensby.tapArea.height(), 800 * 0.085);
    EXPECT_GT(gravensby.texts.front().rect.top(), gravensby.tapArea.bottom());
}

} // namespace
