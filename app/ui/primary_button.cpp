#include "app/ui/primary_button.h"

#include "app/helpers/app_colors.h"
#include "toolkit/color/qcolor.h"

namespace {

constexpr double kPrimaryCornerRadius = 7;
constexpr double kDisabledOpacity = 0.5;

} // namespace

PrimaryButton::PrimaryButton(Properties properties, QWidget* parent)
    : KitButton({.onPressed = std::move(properties.onPressed),
                 .title = std::move(properties.title),
                 .leading = properties.leading,
                 .trailing = properties.trailing,
                 .leadingGap = 0,
                 .isFullWidth = properties.isFullWidth,
                 .fontSize = properties.fontSize,
                 .labelColor = tk::toQColor(AppColors::onPrimaryColor),
                 .height = properties.height,
                 .insets = properties.insets},
                {.fill = tk::toQColor(properties.backgroundColor.value_or(AppColors::primaryColor)
                                          .withOpacity(properties.isDisabled ? kDisabledOpacity : 1.0)),
                 .border = std::nullopt,
                 .cornerRadius = kPrimaryCornerRadius,
                 .showsInert = true},
                parent)
{}
