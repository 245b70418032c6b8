/*
 * Expands the theme list into strings in enum order, so a position indexes its own name and one
 * outside the array prints as digits.
 */
#include "app/config/themes.h"

#include <array>

namespace {

constexpr std::array kThemeNames = {
#define LINDMAR_THEME_NAME(name) #name,
    LINDMAR_THEMES(LINDMAR_THEME_NAME)
#undef LINDMAR_THEME_NAME
};

} // namespace

QString toString(Themes theme)
{
    const auto index = std::size_t(position(theme));
    const QString name =
        index < kThemeNames.size() ? QLatin1StringView(kThemeNames[index]) : QString::number(position(theme));
    return QStringLiteral("Themes.") + name;
}
