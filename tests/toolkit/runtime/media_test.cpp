#include "toolkit/media/media_query.h"

#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/media/theme.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The app's rule: tablets read larger text.
double appTextScale(const tk::MediaQueryData& data)
{
    return data.screenType() == tk::ScreenType::Tablet ? 1.25 : 1.0;
}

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
    const Case cases[] = {
        {{599, 900}, Portrait, tk::ScreenType::Mobile},   {{600, 900}, Portrait, tk::ScreenType::Tablet},
        {{1200, 599}, Landscape, tk::ScreenType::Mobile}, {{1200, 600}, Landscape, tk::ScreenType::Tablet},
        {{700, 700}, Portrait, tk::ScreenType::Tablet},   {{599, 599}, Portrait, tk::ScreenType::Mobile},
    };
    const TextScaleRule rule;
    QWidget window;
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
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Poppins"));
    tk::setTheme(original);
}

TEST(Theme, SurfacesAreTintedByElevation)
{
    const QColor white(Qt::white);
    EXPECT_EQ(tk::surfaceColor(white, white, tk::kDialogElevation), white);
    EXPECT_EQ(tk::surfaceColor(white, Qt::black, 0), white);
    // 11 % black over white at a dialog's elevation.
    EXPECT_EQ(tk::surfaceColor(white, Qt::black, tk::kDialogElevation), QColor(227, 227, 227));
}

} // namespace
