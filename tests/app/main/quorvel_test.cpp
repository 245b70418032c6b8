#include "app/config/screen_factories.h"
#include "app/main/dummy_screen.h"
#include "app/main/route_observer.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/go_back.h"
#include "tests/app/main/started_app.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/media/media_query.h"
#include "toolkit/media/theme.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/provider/provider_scope.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <optional>

TEST(Quorvel, OpensOnTheSplashInTheTitledWindow)
{
    QWidget& root = fixture::startedRoot();
    EXPECT_TRUE(ts::waitFor([&root] { return root.findChild<QWidget*>(QStringLiteral("Splash")) != nullptr; }));
    EXPECT_EQ(fixture::startedSurface().windowTitle(), QStringLiteral("Lindmar Classes"));
    EXPECT_NE(root.findChild<tk::ProviderScope*>(QStringLiteral("FeatureControllers")), nullptr);

    tk::Navigator* navigator = tk::rootNavigatorKey().currentState();
    ASSERT_NE(navigator, nullptr);
    EXPECT_TRUE(root.isAncestorOf(navigator));
    EXPECT_EQ(navigator->routes().size(), 1U);
}

TEST(Quorvel, ThemesDialogsAndCardsWhiteInTheFlavorFont)
{
    (void)fixture::startedRoot();
    const tk::Theme& theme = tk::theme();
    EXPECT_EQ(theme.fontFamily, QStringLiteral("Poppins"));
    for (const QColor& color :
         {theme.dialogBackgroundColor, theme.dialogSurfaceTint, theme.cardColor, theme.cardSurfaceTint})
        EXPECT_EQ(color, QColor(Qt::white));
}

TEST(Quorvel, ScalesTextByScreenType)
{
    QWidget& surface = fixture::startedSurface();
    const QSize original = surface.size();
    const struct {
        QSize size;
        double textScale;
    } cases[] = {
        {{599, 900}, 1.0},
        {{600, 900}, 1.25}, // portrait: by width
        {{1200, 599}, 1.0},
        {{1200, 600}, 1.25}, // landscape: by height
    };
    for (const auto& c : cases) {
        surface.resize(c.size);
        ASSERT_TRUE(ts::waitFor([&] { return surface.size() == c.size; }));
        EXPECT_DOUBLE_EQ(tk::MediaQuery::of(&fixture::startedRoot()).textScaleFactor, c.textScale)
            << c.size.width() << "x" << c.size.height();
    }
    surface.resize(original);
}

// The font's size in whichever unit it was given.
double fontSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

TEST(Quorvel, ScalesEveryTextOfTheAppAgainWhenAResizeCrossesTheBreakpoint)
{
    QWidget& surface = fixture::startedSurface();
    const QSize original = surface.size();
    auto* page = new QWidget;
    // One text in Qt's default font, one in the kit's own.
    auto* plain = new QLabel(QStringLiteral("Please wait..."));
    auto* goBack = new GoBack;
    auto* column = new QVBoxLayout(page);
    column->addWidget(plain);
    column->addWidget(goBack);
    tk::Navigator& navigator = *tk::rootNavigatorKey().currentState();
    (void)navigator.push(tk::pageRoute(page));
    auto* goBackText = ts::findWidget<QLabel>(goBack, QStringLiteral("Back"));
    ASSERT_NE(goBackText, nullptr);

    // The application font reaches the widgets that keep it on the next turn
    // of the event loop.
    const struct {
        int height;
        double scale;
        int goBackSize;
    } cases[] = {{599, 1.0, 18}, {600, 1.25, 23}, {599, 1.0, 18}};
    std::optional<double> unscaled;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        surface.resize(1200, c.height);
        ASSERT_TRUE(ts::waitFor([&c] { return tk::MediaQuery::appliedTextScale() == c.scale; }));
        if (!unscaled)
            unscaled = fontSizeOf(QApplication::font());
        const double expected = *unscaled * c.scale;
        EXPECT_TRUE(ts::waitFor([&] { return std::abs(fontSizeOf(plain->font()) - expected) < 0.5; }))
            << fontSizeOf(plain->font()) << " instead of " << expected;
        EXPECT_EQ(goBackText->font().pixelSize(), c.goBackSize);
    }

    navigator.pop();
    surface.resize(original);
}

TEST(Quorvel, TellsRouteObserverSubscribersWhenTheirPageIsCoveredAndUncovered)
{
    QWidget& root = fixture::startedRoot();
    QWidget* splash = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (splash = root.findChild<QWidget*>(QStringLiteral("Splash"))) != nullptr; }));

    int pushedNext = 0;
    int poppedNext = 0;
    const tk::Subscription subscription = routeObserver().subscribe(
        splash, {.didPushNext = [&pushedNext] { ++pushedNext; }, .didPopNext = [&poppedNext] { ++poppedNext; }});

    tk::Navigator& navigator = *tk::rootNavigatorKey().currentState();
    (void)navigator.push(tk::pageRoute(new QWidget));
    EXPECT_TRUE(ts::waitFor([&pushedNext] { return pushedNext == 1; }));
    navigator.pop();
    EXPECT_TRUE(ts::waitFor([&poppedNext] { return poppedNext == 1; }));
    EXPECT_EQ(pushedNext, 1);
}

TEST(MainCommon, RegistersTheRealDummyScreen)
{
    (void)fixture::startedRoot();
    const std::unique_ptr<QWidget> screen(ScreenFactories::shared().make({.id = ScreenId::DummyScreen}));
    EXPECT_NE(dynamic_cast<DummyScreen*>(screen.get()), nullptr);
}

TEST(DummyScreen, IsAnEmptyWhitePageInTheCommonFrameUnderAnUntitledBar)
{
    (void)fixture::startedRoot();
    auto* screen = new DummyScreen;
    tk::Navigator& navigator = *tk::rootNavigatorKey().currentState();
    (void)navigator.push(tk::pageRoute(screen));
    CustomScaffold* frame = screen->scaffold();
    ASSERT_TRUE(ts::waitFor([frame] { return frame->isVisible(); }));
    ASSERT_NE(frame->appBar(), nullptr);
    EXPECT_EQ(frame->drawer(), nullptr);
    EXPECT_EQ(frame->appBar()->findChild<QLabel*>()->text(), QString());
    // Pushed over the splash, it can go back.
    EXPECT_TRUE(frame->appBar()->backArrow()->isVisible());
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(frame->appBar()->geometry().height(), 56);
    navigator.pop();
}
