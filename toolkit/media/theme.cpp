#include "toolkit/media/theme.h"

#include "toolkit/media/media_query.h"
#include "toolkit/time/animation.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace tk {
namespace {

// The size and weight setThemeFont gave a widget, kept as its properties.
constexpr char kThemeFontSizeProperty[] = "tkThemeFontSize";
constexpr char kThemeFontWeightProperty[] = "tkThemeFontWeight";

struct ThemeState {
    // What widgets draw with now.
    Theme drawn;
    // Where a change is heading; the same as `drawn` once it has ended.
    Theme target;
    bool set = false;
    std::unique_ptr<Animation> change;
};

ThemeState& themeState()
{
    static ThemeState state;
    return state;
}

Theme& current()
{
    return themeState().drawn;
}

void repaintWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

void useFontFamily(const QString& family)
{
    if (family.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}

QColor lerpColor(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
                  mix(from.alpha(), to.alpha()));
}

// Opacity of the tint by elevation, as the toolkit's surfaces are drawn.
double tintOpacity(int elevation)
{
    struct Step {
        int elevation;
        double opacity;
    };
    static constexpr Step kSteps[] = {{0, 0.0}, {1, 0.05}, {3, 0.08}, {6, 0.11}, {8, 0.12}, {12, 0.14}};
    const Step* above =
        std::ranges::find_if(kSteps, [elevation](const Step& step) { return step.elevation >= elevation; });
    if (above == std::end(kSteps))
        return kSteps[std::size(kSteps) - 1].opacity;
    if (above == std::begin(kSteps))
        return above->opacity;
    const Step* below = above - 1;
    const double t = double(elevation - below->elevation) / double(above->elevation - below->elevation);
    return below->opacity + t * (above->opacity - below->opacity);
}

} // namespace

const Theme& theme()
{
    return current();
}

void setTheme(Theme theme)
{
    ThemeState& state = themeState();
    useFontFamily(theme.fontFamily);
    if (state.set && theme == state.target)
        return;
    state.target = theme;
    if (!state.set || theme == state.drawn) {
        state.set = true;
        state.change.reset();
        state.drawn = std::move(theme);
        repaintWindows();
        return;
    }
    const Theme from = state.drawn;
    state.change = std::make_unique<Animation>(
        kThemeAnimationDuration,
        [from, to = std::move(theme)](double t) {
            themeState().drawn = lerpTheme(from, to, t);
            repaintWindows();
        },
        // The last tick has drawn the new theme; the change is over.
        [] { themeState().change.reset(); });
    state.change->start();
}

Theme lerpTheme(const Theme& from, const Theme& to, double t)
{
    Theme mixed = to;
    mixed.primaryColor = lerpColor(from.primaryColor, to.primaryColor, t);
    mixed.dialogBackgroundColor = lerpColor(from.dialogBackgroundColor, to.dialogBackgroundColor, t);
    mixed.dialogSurfaceTint = lerpColor(from.dialogSurfaceTint, to.dialogSurfaceTint, t);
    mixed.cardColor = lerpColor(from.cardColor, to.cardColor, t);
    mixed.cardSurfaceTint = lerpColor(from.cardSurfaceTint, to.cardSurfaceTint, t);
    return mixed;
}

QColor surfaceColor(const QColor& color, const QColor& tint, int elevation)
{
    const double opacity = tintOpacity(elevation);
    const auto mix = [opacity](int base, int over) { return int(std::lround(base + (over - base) * opacity)); };
    return QColor(mix(color.red(), tint.red()), mix(color.green(), tint.green()), mix(color.blue(), tint.blue()),
                  color.alpha());
}

QFont themeFont(const QWidget* context, double size, QFont::Weight weight)
{
    QFont font = QApplication::font();
    if (!theme().fontFamily.isEmpty())
        font.setFamily(theme().fontFamily);
    font.setPixelSize(std::max(1, int(std::lround(size * MediaQuery::of(context).textScaleFactor))));
    font.setWeight(weight);
    return font;
}

void setThemeFont(QWidget* widget, double size, QFont::Weight weight)
{
    widget->setProperty(kThemeFontSizeProperty, size);
    widget->setProperty(kThemeFontWeightProperty, int(weight));
    widget->setFont(themeFont(widget, size, weight));
}

void reapplyThemeFonts()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant size = widget->property(kThemeFontSizeProperty);
        if (!size.isValid())
            continue;
        const auto weight = QFont::Weight(widget->property(kThemeFontWeightProperty).toInt());
        widget->setFont(themeFont(widget, size.toDouble(), weight));
    }
}

} // namespace tk
