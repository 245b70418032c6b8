#include "toolkit/media/theme.h"

#include "toolkit/media/media_query.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tk {
namespace {

Theme& current()
{
    static Theme theme;
    return theme;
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
    current() = std::move(theme);
    if (!current().fontFamily.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamily(current().fontFamily);
        QApplication::setFont(font);
    }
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

} // namespace tk
