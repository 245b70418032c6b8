#include "app/config/screen_factories.h"

#include "app/config/placeholder_screen.h"
#include "app/config/placeholder_screens.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

TEST(ScreenFactories, HandsTheScreenSpecToTheFactoryRegisteredLastForItsId)
{
    ScreenFactories factories;
    std::optional<ScreenRequest> received;
    factories.add(ScreenId::ChatScreen, [](const ScreenRequest&) { return new QWidget; });
    factories.add(ScreenId::ChatScreen, [&received](const ScreenRequest& spec) {
        received = spec;
        auto* screen = new QWidget;
        screen->setObjectName(QStringLiteral("chat"));
        return screen;
    });

    const ScreenRequest spec{ScreenId::ChatScreen, {true}};
    const std::unique_ptr<QWidget> screen(factories.make(spec));

    EXPECT_EQ(screen->objectName(), QStringLiteral("chat"));
    EXPECT_EQ(received, spec);
    EXPECT_THROW((void)factories.make({ScreenId::MyZone, {}}), std::logic_error);
}

TEST(ScreenFactories, EveryScreenTheTablesNameHasAPlaceholderShowingItsName)
{
    const FlavorConfig& config = fixture::lindmarConfig();
    ScreenFactories factories;
    addPlaceholderScreens(factories);

    QList<ScreenRequest> named;
    for (const auto* tabs : {&*config.bottomNav, &*config.bottomNavReview}) {
        for (const BottomNavTab& tab : *tabs) {
            named << tab.screen;
        }
    }
    named << config.bottomNavAlias->values();
    for (const NavDrawerItem& item : *config.navDrawerItems) {
        if (item.goTo) {
            named << *item.goTo;
        }
    }

    for (const ScreenRequest& spec : named) {
        // The bar's stand-in tab, the dashboard, the progress report and the
        // Store tab's category list, the timetable, My Zone, the help chat
        // and the doubts are real screens, registered by the app's start.
        if (spec.id == ScreenId::DummyScreen || spec.id == ScreenId::Dashboard || spec.id == ScreenId::Home ||
            spec.id == ScreenId::StudentReport || spec.id == ScreenId::FilterFolderCoursesScreen ||
            spec.id == ScreenId::VideoTimetable || spec.id == ScreenId::MyZone || spec.id == ScreenId::ChatScreen ||
            spec.id == ScreenId::Discussion)
            continue;
        const std::unique_ptr<QWidget> screen(factories.make(spec));
        EXPECT_NE(dynamic_cast<PlaceholderScreen*>(screen.get()), nullptr) << qPrintable(screenName(spec.id));
        EXPECT_TRUE(ts::showsText(screen.get(), screenName(spec.id)));
        EXPECT_TRUE(ts::showsText(screen.get(), QStringLiteral("Coming soon")));
    }
}

TEST(PlaceholderScreen, AsAPageItHasABackArrowAsATabItLeavesItsPagesBarsAlone)
{
    (void)fixture::lindmarConfig();
    ts::AppWindow app;
    // A page like the home shell: a placeholder tab over a bottom bar.
    auto* shell = new QWidget;
    auto* column = new QVBoxLayout(shell);
    auto* tab = new PlaceholderScreen(QStringLiteral("Downloads"));
    column->addWidget(tab, 1);
    column->addWidget(new QLabel(QStringLiteral("bottom bar")));
    (void)app.navigator().push(tk::pageRoute(shell));
    ASSERT_TRUE(ts::waitFor([&] { return tab->isVisible(); }));
    EXPECT_FALSE(ts::visibleToolButton(shell, QStringLiteral("Back"))) << "a tab placeholder brought a bar of its own";
    EXPECT_EQ(tab->findChildren<QToolButton*>().size(), 0);

    auto* page = new PlaceholderScreen(QStringLiteral("MyPDFViewer"));
    (void)app.navigator().push(tk::pageRoute(page));
    QToolButton* arrow = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (arrow = ts::visibleToolButton(page, QStringLiteral("Back"))) != nullptr; }))
        << "the placeholder page has no back arrow";
    EXPECT_TRUE(ts::showsText(page, QStringLiteral("Coming soon")));
    QTest::mouseClick(arrow, Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return app.navigator().routes().size() == 1U; }));
    EXPECT_EQ(app.navigator().currentRoute()->content(), shell);
    EXPECT_TRUE(ts::showsText(shell, QStringLiteral("bottom bar")));
}

} // namespace
