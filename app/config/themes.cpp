#include "app/config/themes.h"

#include <array>

namespace {

constexpr std::array kNames = {
#define LINDMAR_THEME_NAME(name) #name,
    LINDMAR_THEMES(LINDMAR_THEME_NAME)
#undef LINDMAR_THEME_NAME
};

} // namespace

QString toString(Themes theme)
{
    const auto index = std::size_t(position(theme));
    const QString name = index < kNames.size() ? QLatin1StringView(kNames[index]) : QString::number(position(theme));
    return QStringLiteral("Themes.") + name;
}
