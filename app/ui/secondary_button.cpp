#include "app/ui/secondary_button.h"

#include "app/helpers/app_colors.h"
#include "toolkit/color/qcolor.h"

namespace {

constexpr double kSecondaryCornerRadius = 8;
constexpr int kLeadingGap = 10;
const QColor kBorder{0xD9, 0xD9, 0xD9};

} // namespace

SecondaryButton::SecondaryButton(Properties properties, QWidget* parent)
    : KitButton({.onPressed = std::move(properties.onPressed),
                 .title = std::move(properties.title),
                 .leading = properties.leading,
                 .trailing = nullptr,
                 .leadingGap = kLeadingGap,
                 .isFullWidth = properties.isFullWidth,
                 .fontSize = properties.fontSize,
                 .labelColor = tk::toQColor(AppColors::onSecondaryColor),
                 .height = std::nullopt,
                 .insets = properties.insets},
                {.fill = tk::toQColor(AppColors::secondaryColor),
                 .border = kBorder,
                 .cornerRadius = kSecondaryCornerRadius,
                 .showsInert = false},
                parent)
{}
