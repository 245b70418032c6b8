/*
 * Checks how a window's size decides screen type, orientation and text scale, and how a theme
 * reaches fonts and colours. The text scale rule, the theme and the animation switch are shared by
 * the whole process, so tests put back what they change: the rule through a scope guard, the theme
 * by setting a saved copy with animations off. Tablets get a scale of 1.25 here, which turns a 16
 * pixel font into 20. Font changes that arrive through the event loop are waited for, while the
 * colour fade runs on a fake clock.
 */
#include "toolkit/media/media_query.h"

#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/media/theme.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The app's rule: tablets read larger text.
double appTextScale(const tk::MediaQueryData& data)
{
    return data.screenType() == tk::ScreenType::Tablet ? 1.25 : 1.0;
}

// Installs the rule for one scope and clears it even when a failed assertion leaves the test
// early.
class TextScaleRule final {
public:
    TextScaleRule() { tk::MediaQuery::setTextScaleRule(appTextScale); }
    ~TextScaleRule() { tk::MediaQuery::setTextScaleRule({}); }
    Q_DISABLE_COPY_MOVE(TextScaleRule)
};

TEST(MediaQuery, ClassifiesTheWindowAtTheEdgesOf599)
{
    struct Case {
        QSize size;
        tk::Orientation orientation;
        tk::ScreenType type;
    };
    using enum tk::Orientation;
    // The shorter side decides the type, with 600 as the first tablet value: 1200x599 is mobile
    // although it is wide. A square counts as portrait.
    const Case cases[] = {
        {{599, 900}, Portrait, tk::ScreenType::Mobile},   {{600, 900}, Portrait, tk::ScreenType::Tablet},
        {{1200, 599}, Landscape, tk::ScreenType::Mobile}, {{1200, 600}, Landscape, tk::ScreenType::Tablet},
        {{700, 700}, Portrait, tk::ScreenType::Tablet},   {{599, 599}, Portrait, tk::ScreenType::Mobile},
    };
    const TextScaleRule rule;
    QWidget window;
    // Never resized or laid out, so a size equal to the window's shows that the query looks at the
    // window and not at the widget asked about.
    auto* inner = new QWidget(&window);
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        window.resize(c.size);
        const tk::MediaQueryData data = tk::MediaQuery::of(inner);
        EXPECT_EQ(data.size, QSizeF(c.size));
        EXPECT_EQ(data.orientation(), c.orientation);
        EXPECT_EQ(data.screenType(), c.type);
        EXPECT_EQ(data.textScaleFactor, c.type == tk::ScreenType::Tablet ? 1.25 : 1.0);
    }
}

TEST(MediaQuery, AWidgetNotOnScreenYetGetsTheRootNavigatorsWindow)
{
    const ts::AppWindow app({800, 1000});
    QWidget screenBeingMade;
    // A size unlike the app window's, so an answer taken from this widget would fail the check.
    screenBeingMade.resize(10, 10);
    EXPECT_EQ(tk::MediaQuery::of(&screenBeingMade).size, QSizeF(800, 1000));
}

TEST(Theme, FontsFollowTheThemeAndTheTextScale)
{
    const tk::Theme original = tk::theme();
    tk::Theme theme = original;
    theme.fontFamily = QStringLiteral("Poppins");
    tk::setTheme(theme);
    const TextScaleRule rule;
    QWidget window;
    window.resize(800, 1000);
    window.show();

    const QFont font = tk::themeFont(&window, 16, QFont::Medium);

    EXPECT_EQ(font.family(), QStringLiteral("Poppins"));
    // 800x1000 is a tablet, so 16 becomes 16 * 1.25 = 20.
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Poppins"));
    // With animations on, the restore would be a fade and the old theme would not be back when the
    // test ends.
    tk::setAnimationsEnabled(false);
    tk::setTheme(original);
    tk::setAnimationsEnabled(true);
}

// The font's size in whichever unit it was given.
double sizeOf(const QFont& font)
{
    // Qt reports a pixel size of -1 for a font set in points, so the point size is used then.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

TEST(TextScale, EveryTextOfTheRootWindowFollowsItAcrossTheBreakpoint)
{
    // Read before the rule is installed, as the base that the scaled sizes are compared with.
    const double unscaled = sizeOf(QApplication::font());
    ts::AppWindow app({400, 800});
    auto* page = new QWidget;
    auto* plain = new QLabel(QStringLiteral("Please wait..."));
    auto* themed = new QLabel(QStringLiteral("Back"));
    tk::setThemeFont(themed, 16, QFont::Medium);
    auto* column = new QVBoxLayout(page);
    column->addWidget(plain);
    column->addWidget(themed);
    (void)app.navigator().push(tk::pageRoute(page));
    {
        const TextScaleRule rule;
        const struct {
            QSize size;
            double scale;
        } cases[] = {{{400, 800}, 1.0}, {{800, 1000}, 1.25}, {{1200, 599}, 1.0}, {{1200, 600}, 1.25}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
            app.window().resize(c.size);
            // The new scale need not be in force when `resize` returns, so it is polled for.
            EXPECT_TRUE(ts::waitFor([&c] { return tk::MediaQuery::appliedTextScale() == c.scale; }));
            // The application font reaches the widgets that keep it on the
            // next turn of the event loop.
            EXPECT_TRUE(ts::waitFor([&] { return std::abs(sizeOf(plain->font()) - unscaled * c.scale) < 0.5; }))
                << sizeOf(plain->font());
            EXPECT_EQ(themed->font().pixelSize(), c.scale == 1.0 ? 16 : 20);
            EXPECT_EQ(themed->font().weight(), QFont::Medium);
        }
    }
    // Without a rule the platform's scale is back.
    EXPECT_EQ(tk::MediaQuery::appliedTextScale(), 1.0);
    EXPECT_TRUE(ts::waitFor([&] { return std::abs(sizeOf(plain->font()) - unscaled) < 0.5; })) << sizeOf(plain->font());
    EXPECT_EQ(themed->font().pixelSize(), 16);
}

TEST(Theme, AChangeFadesToTheNewColoursOverTwoHundredMilliseconds)
{
    using namespace std::chrono_literals;
    const tk::Theme original = tk::theme();
    tk::Theme from = original;
    from.dialogBackgroundColor = QColor(0, 0, 0);
    tk::Theme to = original;
    to.dialogBackgroundColor = QColor(200, 100, 0);
    // Puts the starting theme in place at once, so that the fade measured below begins from a
    // known colour.
    tk::setAnimationsEnabled(false);
    tk::setTheme(from);
    tk::setAnimationsEnabled(true);

    ts::FakeClock clock;
    tk::setTheme(to);
    // Setting the theme starts the fade without moving it; the first step needs the clock.
    EXPECT_EQ(tk::theme().dialogBackgroundColor, QColor(0, 0, 0));
    clock.advance(96ms);
    // Six 16 ms frames: 48 % of the way.
    EXPECT_EQ(tk::theme().dialogBackgroundColor, QColor(96, 48, 0));
    // This makes 199 ms, one short of the end, and the next millisecond must land exactly on the
    // target theme.
    clock.advance(103ms);
    EXPECT_NE(tk::theme().dialogBackgroundColor, QColor(200, 100, 0));
    clock.advance(1ms);
    EXPECT_EQ(tk::theme(), to);

    tk::setAnimationsEnabled(false);
    tk::setTheme(original);
    tk::setAnimationsEnabled(true);
}

TEST(Theme, SurfacesAreTintedByElevation)
{
    const QColor white(Qt::white);
    // Tinting a colour with itself changes nothing at any strength, and elevation 0 gives no tint
    // whatever its colour.
    EXPECT_EQ(tk::surfaceColor(white, white, tk::kDialogElevation), white);
    EXPECT_EQ(tk::surfaceColor(white, Qt::black, 0), white);
    // 11 % black over white at a dialog's elevation.
    EXPECT_EQ(tk::surfaceColor(white, Qt::black, tk::kDialogElevation), QColor(227, 227, 227));
}

} // namespace
