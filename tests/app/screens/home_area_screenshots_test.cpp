// Pictures of the home area's pages and cards, the side drawer, one client's
// bottom bar and a few client tile designs, painted on a real display for a
// person to look at. Written to the folder named by LINDMAR_SCREENSHOT_DIR.

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/models/home/tile_model.h"
#include "app/screens/app_categories/app_categories_screen.h"
#include "app/screens/dashboard/recent_courses.h"
#include "app/screens/featured_classes/featured_classes.h"
#include "app/screens/home/home_area_screens.h"
#include "app/screens/my_zone/my_zone.h"
#include "app/screens/nav_drawer/nav_drawer.h"
#include "app/screens/quick_links/quick_links.h"
#include "app/screens/recent_activity/recent_activity_screen.h"
#include "app/screens/search/search.h"
#include "app/screens/test_series/test_series_screens.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/orlenby_bottom_nav_bar.h"
#include "app/ui/tiles/tile_card.h"
#include "app/ui/widget_colors.h"
#include "config/build_tree.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/screens/home_fixture.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using fixture::FakeReply;
using namespace Qt::StringLiterals;

// A platform fixture with its media pointing at the fake.
tk::Json homeAreaFixtureReply(const QString& path, const QString& origin)
{
    // The path passed in already carries its .json ending.
    QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/")) + path);
    // A file that does not open becomes an empty object, so the fault shows in the test as a page
    // without its content.
    if (!file.open(QIODevice::ReadOnly))
        return tk::Json::object();
    QByteArray text = file.readAll();
    // The address is put in before parsing, so it reaches every place in the text, however deeply
    // nested. The pages can then load their pictures from the fake server.
    text.replace("{{ORIGIN}}", origin.toUtf8());
    return tk::parseJson(text);
}

// The pages here are filled from the platform's fixtures through the fake server, apart from the
// watch history, which is stored locally. The pictures are for a person to judge; the assertions
// make sure that a page has its content before it is captured.
class HomeAreaScreenshots : public fixture::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        addHomeAreaScreens(ScreenFactories::shared());
        addTestSeriesScreens(ScreenFactories::shared());
        // The server's address for an empty path ends in a slash. Dropping that last character
        // keeps "{{ORIGIN}}/a.png" from getting two slashes.
        const QString origin = server.url(QString()).toString().chopped(1);
        for (const char* endpoint :
             {"quick_links", "live_classv2", "search", "app_categories", "featuredcourselistnewv2"}) {
            const QString name = QString::fromLatin1(endpoint);
            // The search is the one endpoint of the five that is posted to; a route registered for
            // the wrong method would not match the page's request.
            const std::string method = name == u"search" ? "POST" : "GET";
            server.on(method.c_str(), ("/api/get/" + name.toStdString()).c_str(),
                      FakeReply::json(homeAreaFixtureReply(u"get/"_s + name + u".json"_s, origin)));
        }
    }

    // The default is a phone's upright shape. The strip and the drawer pass sizes of their own.
    void open(QWidget* page, QSize size = {420, 820})
    {
        start(new QWidget);
        window()->resize(size);
        (void)m_navigator->push(tk::pageRoute(page));
    }

    // The condition never holds, so the full 400 ms pass before the picture is taken. Call this
    // after waiting for the page's content, because it checks nothing itself.
    void capture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(400));
        captureWindow(name);
    }
};

TEST_F(HomeAreaScreenshots, QuickLinksFeaturedClassesAndTheStrip)
{
    open(new QuickLinks(u"Quick Links"_s));
    ASSERT_TRUE(shows(u"Scholarship Test Results"_s));
    capture(u"home_area_quick_links"_s);

    open(new FeaturedClasses(u"Featured Classes"_s));
    // The list is found by its object name, so this wait does not depend on the wording of the
    // fixture.
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<QWidget*>(u"featuredClassList"_s) != nullptr; }));
    capture(u"home_area_featured_classes"_s);

    auto* strip = new QWidget;
    strip->setObjectName(u"stripPage"_s);
    // The empty page is opened before it is filled, because the bloc further down is looked up
    // from it and it must be in the app's tree by then.
    open(strip, {900, 420});
    auto* column = new QVBoxLayout(strip);
    column->addWidget(new RecentCourses);
    column->addStretch();
    // The load is requested by hand once the strip is in place, as no dashboard page is there to
    // do it.
    tk::read<DashboardBloc>(strip).add(LoadRecentCourses{});
    ASSERT_TRUE(shows(u"Popular Courses"_s));
    capture(u"home_area_popular_courses"_s);
}

TEST_F(HomeAreaScreenshots, RecentActivityAndMyZone)
{
    tk::Json video = samples::contentItemJson();
    // An hour and five minutes is 3900 seconds; with 600 watched, the tile should read "55 mins
    // left".
    video["Title"] = "Vectors and their components";
    video["duration"] = "1 hr 5 min";
    video["current_position"] = "600";
    const tk::Json entry = {
        {"videoData", video}, {"courseData", samples::courseJson()}, {"timestamp", "2026-12-01T10:00:00.000"}};
    // The copy is changed in three fields only, which gives an unwatched clip of 45 seconds beside
    // the long, partly watched one.
    tk::Json second = entry;
    second["videoData"]["Title"] = "Organic chemistry basics";
    second["videoData"]["duration"] = "45 sec";
    second["videoData"]["current_position"] = "";
    // An unreadable entry stands in the middle, so the picture should show two tiles and no gap
    // between them.
    const tk::Json list = tk::Json::array({entry, {{"videoData", "broken"}}, second});
    (void)LocalRepo::writeText(local_repo_keys::kVideoHistory, QString::fromStdString(list.dump()));
    open(new RecentActivityScreen);
    // The result is kept and asserted after the capture, so a picture is written even when the
    // list fails to appear and can show what came instead.
    const bool listed = shows(u"Vectors and their components"_s);
    capture(u"home_area_recent_activity"_s);
    ASSERT_TRUE(listed);

    open(new MyZone(true, u"My Zone"_s));
    ASSERT_TRUE(shows(u"My Zone"_s));
    capture(u"home_area_my_zone"_s);
}

TEST_F(HomeAreaScreenshots, ThePickerAndTheSearchTabs)
{
    open(new AppCategoriesScreen);
    ASSERT_TRUE(shows(u"NEET"_s));
    // A category is clicked first, so that the picture shows a chosen one.
    ASSERT_TRUE(ts::clickText(window(), u"NEET"_s));
    capture(u"home_area_category_picker"_s);

    auto* search = new Search;
    open(search);
    // The term has to be in the field before performSearch is called, since the search reads it
    // from there.
    ASSERT_TRUE(ts::typeInto(window(), u"Search"_s, u"NEET"_s));
    search->performSearch();
    // The results are awaited by object name, because the typed "NEET" is already in the window
    // and its text would prove nothing.
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<QWidget*>(u"searchResults"_s) != nullptr; }));
    capture(u"home_area_search_tabs"_s);
}

TEST_F(HomeAreaScreenshots, TheDrawerTheClientBarAndClientTiles)
{
    auto* drawer = new NavDrawer;
    // The drawer is opened as a page of its own in a window 320 wide, not slid over another page.
    open(drawer, {320, 760});
    ASSERT_TRUE(shows(u"My Doubts"_s));
    capture(u"home_area_drawer"_s);

    auto* page = new QWidget;
    open(page, {420, 760});
    fillBackground(page, QColor(0xEE, 0xEE, 0xEE));
    auto* grid = new QGridLayout(page);
    const TileModel tile = TileModel::fromJson({{"title", "Live Classes"}, {"type", "COURSES"}});
    const TileDesign designs[] = {TileDesign::SorrelpikeTile, TileDesign::GlimsettleTile, TileDesign::TorvessaTile,
                                  TileDesign::PembrevaleTile, TileDesign::GrenviqueTile,  TileDesign::MallowickTile,
                                  TileDesign::GravensbyTile,  TileDesign::WimbreloTile,   TileDesign::OmbrellineTile,
                                  TileDesign::YarrowduneTile};
    // The index runs on across the cards, two to a row: index 6 goes to row 3, column 0.
    int index = 0;
    for (const TileDesign design : designs) {
        auto* card = new TileCard(tile, design);
        // The cards get a fixed height, so that all designs are compared at the same size and do
        // not stretch with the grid.
        card->setFixedHeight(110);
        grid->addWidget(card, index / 2, index % 2);
        ++index;
    }
    // The same picture is given for both image fields of an item, so the two states of an item do
    // not differ in their image here.
    const QList<BottomNavItem> items = {{u"Home"_s, u"assets/images/flavors/lindmar/bottom_nav_home.png"_s,
                                         u"assets/images/flavors/lindmar/bottom_nav_home.png"_s},
                                        {u"Store"_s, u"assets/images/flavors/lindmar/bottom_nav_store.png"_s,
                                         u"assets/images/flavors/lindmar/bottom_nav_store.png"_s},
                                        {u"Help"_s, u"assets/images/flavors/lindmar/bottom_nav_help.png"_s,
                                         u"assets/images/flavors/lindmar/bottom_nav_help.png"_s}};
    // After ten cards the index is 10, which puts the bar in row 6 across both columns, one empty
    // row below the last cards. The added 1 also keeps the bar clear when the number of cards is
    // odd: nine would end in row 4 and put it in row 5.
    grid->addWidget(new OrlenbyBottomNavBar({.selectedIndex = 1, .items = items}), index / 2 + 1, 0, 1, 2);
    capture(u"home_area_client_tiles_and_bar"_s);
}

} // namespace
