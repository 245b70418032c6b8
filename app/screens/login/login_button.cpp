/*
 * Wraps a StyledButton in a row, taking its text colour and optional suffix from the flavor and
 * its action, style and width rule from the properties.
 */
#include "app/screens/login/login_button.h"

#include "app/config/flavor_config.h"
#include "app/screens/login/login_style.h"
#include "app/screens/update_screen/styled_button.h"

#include <QHBoxLayout>

LoginButton::LoginButton(Properties properties, QWidget* parent) : QWidget(parent)
{
    const FlavorConfig& config = FlavorConfig::instance();
    // The first colour set wins: the login-button colour, then the primary text colour, then
    // kButtonText.
    const tk::Color textColor =
        config.loginButtonTextColor.value_or(config.primaryTextColor.value_or(login_style::kButtonText));
    auto* button = new StyledButton(
        {.onPressed = properties.loading ? std::function<void()>() : std::move(properties.onPressed),
         .title = properties.title,
         .titleStyle = {.color = textColor, .fontSize = login_style::kButtonTextSize, .fontWeight = 700},
         .style = properties.style});
    button->setObjectName(QStringLiteral("loginButton"));
    button->setEnabled(!properties.loading);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(login_style::kButtonHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretches on both sides take up what the capped button leaves: without a suffix, a row
    // 800 wide has 150 on each side of the 500.
    if (properties.capWidth) {
        button->setMaximumWidth(login_style::kButtonMaxWidth);
        row->addStretch();
    }
    row->addWidget(button, 1);
    // The flavor supplies a function, called here to get the widget for this row.
    if (properties.withSuffix && config.registrationButtonSuffix)
        row->addWidget((*config.registrationButtonSuffix)());
    if (properties.capWidth)
        row->addStretch();
}
