#include "app/screens/login/login_button.h"

#include "app/config/flavor_config.h"
#include "app/helpers/style_helper.h"
#include "app/screens/login/login_style.h"
#include "app/screens/update_screen/styled_button.h"

#include <QVBoxLayout>

LoginButton::LoginButton(std::function<void()> action, bool loading, QWidget* parent) : QWidget(parent)
{
    const FlavorConfig& config = FlavorConfig::instance();
    const tk::Color textColor =
        config.loginButtonTextColor.value_or(config.primaryTextColor.value_or(login_style::kButtonText));
    auto* button = new StyledButton(
        {.onPressed = loading ? std::function<void()>() : std::move(action),
         .title = QStringLiteral("Login"),
         .titleStyle = {.color = textColor, .fontSize = login_style::kButtonTextSize, .fontWeight = 700},
         .style = StyleHelper::primaryButtonStyle()});
    button->setObjectName(QStringLiteral("loginButton"));
    button->setEnabled(!loading);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(login_style::kButtonHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(button);
}
