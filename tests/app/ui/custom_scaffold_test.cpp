#include "app/screens/custom_scaffold.h"

#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper_widgets.h"
#include "tests/app/ui/flavor_fixture.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QLabel>
#include <QTest>

#include <stdexcept>

namespace {

constexpr QSize kWindow{400, 800};

class CustomScaffoldTest : public FlavorTest {
protected:
    // The side drawer is a screen of its own, made through the factories.
    CustomScaffoldTest()
    {
        ScreenFactories::shared().add(ScreenId::NavDrawer,
                                      [](const ScreenRequest&) { return new QLabel(QStringLiteral("Drawer items")); });
    }

    // Pushes a page framed by a scaffold made from `properties` around a new
    // body.
    CustomScaffold* push(CustomScaffold::Properties properties)
    {
        properties.body = body = new QWidget;
        auto* page = new CustomScaffold(std::move(properties));
        (void)app.navigator().push(tk::pageRoute(page));
        return page;
    }

    ts::AppWindow app{kWindow};
    QWidget* body = nullptr;
};

TEST_F(CustomScaffoldTest, TheAppBarShowsTheTitleAboveTheBody)
{
    CustomScaffold* page = push({.title = QStringLiteral("My Courses")});
    ASSERT_NE(page->appBar(), nullptr);
    EXPECT_TRUE(ts::showsText(page, QStringLiteral("My Courses")));
    EXPECT_EQ(page->appBar()->geometry(), QRect(0, 0, kWindow.width(), 56));
    EXPECT_EQ(body->geometry(), QRect(0, 56, kWindow.width(), kWindow.height() - 56));
}

TEST_F(CustomScaffoldTest, WithoutAppBarOrSafeAreaTheBodyFillsThePage)
{
    CustomScaffold* page = push({.showAppBar = false, .safeArea = false, .backgroundColor = tk::Color(0xFFF5F5F5)});
    EXPECT_EQ(page->appBar(), nullptr);
    EXPECT_EQ(body->geometry(), QRect(QPoint(0, 0), kWindow));
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(0xF5, 0xF5, 0xF5));
}

TEST_F(CustomScaffoldTest, TheFloatingButtonSitsWhereItsLocationSays)
{
    const std::pair<FloatingActionButtonLocation, QPoint> cases[] = {
        {FloatingActionButtonLocation::endFloat, {400 - 16 - 56, 800 - 16 - 56}},
        {FloatingActionButtonLocation::centerDocked, {(400 - 56) / 2, 800 - 56}},
    };
    for (const auto& [location, topLeft] : cases) {
        auto* button = new QWidget;
        button->setFixedSize(56, 56);
        push({.floatingActionButton = button, .floatingActionButtonLocation = location});
        EXPECT_EQ(button->pos(), topLeft);
        EXPECT_TRUE(button->isVisibleTo(&app.window()));
    }
}

TEST_F(CustomScaffoldTest, TheBackArrowShowsOnlyWhereThePageCanGoBack)
{
    CustomScaffold* first = push({});
    CustomScaffold* second = push({});
    for (CustomScaffold* page : {first, second})
        EXPECT_EQ(page->appBar()->findChild<QLabel*>()->text(), QString());
    EXPECT_FALSE(first->appBar()->backArrow()->isVisibleTo(first));
    EXPECT_TRUE(second->appBar()->backArrow()->isVisibleTo(second));
}

TEST_F(CustomScaffoldTest, ALeadingPartTakesThePlaceOfTheBackArrow)
{
    push({});
    auto* bar = AssetHelper::commonAppBar({.leading = new QLabel(QStringLiteral("Menu")), .titleText = {}});
    (void)app.navigator().push(tk::pageRoute(bar));
    EXPECT_EQ(bar->backArrow(), nullptr);
    EXPECT_TRUE(ts::showsText(bar, QStringLiteral("Menu")));
}

TEST_F(CustomScaffoldTest, TheFlavorsLeadingPartStandsInForTheAutomaticOne)
{
    FlavorConfig& config = FlavorConfig::instance();
    const std::optional<CommonAppBarConfig> saved = config.commonAppBarConfig;
    config.commonAppBarConfig->leading = [] { return new QLabel(QStringLiteral("Logo")); };
    push({});
    CustomScaffold* canGoBack = push({});
    CustomScaffold* withDrawer = push({.showDrawer = true});
    for (CustomScaffold* page : {canGoBack, withDrawer}) {
        EXPECT_TRUE(ts::showsText(page, QStringLiteral("Logo")));
        EXPECT_EQ(page->appBar()->backArrow(), nullptr);
        EXPECT_EQ(page->appBar()->drawerButton(), nullptr);
    }
    // A bar's own leading part wins over the flavor's.
    auto* bar = AssetHelper::commonAppBar({.leading = new QLabel(QStringLiteral("Menu")), .titleText = {}});
    (void)app.navigator().push(tk::pageRoute(bar));
    EXPECT_TRUE(ts::showsText(bar, QStringLiteral("Menu")));
    EXPECT_FALSE(ts::showsText(bar, QStringLiteral("Logo")));
    config.commonAppBarConfig = saved;
}

TEST_F(CustomScaffoldTest, TheDrawerOpensFromTheBarAndClosesOnATapBesideItOrABackAction)
{
    push({});
    CustomScaffold* page = push({.showDrawer = true, .title = QStringLiteral("Notes")});
    ASSERT_NE(page->drawer(), nullptr);
    // The drawer button takes the back arrow's place.
    EXPECT_EQ(page->appBar()->backArrow(), nullptr);
    QWidget* button = page->appBar()->drawerButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisibleTo(page));
    EXPECT_FALSE(page->isDrawerOpen());

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(page->isDrawerOpen());
    EXPECT_TRUE(ts::showsText(page, QStringLiteral("Drawer items")));
    EXPECT_EQ(page->drawer()->geometry(), QRect(0, 0, 304, kWindow.height()));
    // A tap on the dimmed page beside it.
    QWidget* beside = page->childAt(350, 400);
    ASSERT_NE(beside, nullptr);
    QTest::mouseClick(beside, Qt::LeftButton);
    EXPECT_FALSE(page->isDrawerOpen());

    // Escape closes the drawer, not the page.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(page->isDrawerOpen());
    QTest::keyClick(page->drawer(), Qt::Key_Escape);
    EXPECT_TRUE(ts::waitFor([page] { return !page->isDrawerOpen(); }));
    EXPECT_EQ(app.navigator().routes().size(), 2U);
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_TRUE(ts::waitFor([this] { return app.navigator().routes().size() == 1; }));

    // Without the app bar there is no drawer.
    EXPECT_EQ(push({.showAppBar = false, .showDrawer = true})->drawer(), nullptr);
}

TEST_F(CustomScaffoldTest, APageNeedsABody)
{
    EXPECT_THROW(CustomScaffold({.body = nullptr}), std::invalid_argument);
}

} // namespace
