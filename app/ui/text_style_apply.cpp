#include "app/ui/text_style_apply.h"

#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/media/theme.h"

#include <QWidget>

namespace {

// The toolkit's body text size, for a style that names none.
constexpr double kDefaultFontSize = 14;

} // namespace

void applyTextStyle(QWidget* widget, const TextStyle& style)
{
    // Qt's weights are the style's 100 to 900 scale.
    const auto weight = style.fontWeight ? QFont::Weight(*style.fontWeight) : widget->font().weight();
    tk::setThemeFont(widget, style.fontSize.value_or(kDefaultFontSize), weight);
    if (style.color)
        setTextColor(widget, tk::toQColor(*style.color));
}
