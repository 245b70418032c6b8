#pragma once

#include "app/helpers/button_style.h"

#include <QString>
#include <QWidget>

#include <functional>

// The sign-in pages' main button: filled in a button style, its bold title
// in the flavor's login-button text colour, 50 high and as wide as its row;
// without its action while `loading`.
class LoginButton final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString title;
        ButtonStyle style;
        std::function<void()> onPressed;
        bool loading = false;
        // Followed by FlavorConfig.registrationButtonSuffix when the flavor
        // has one.
        bool withSuffix = false;
        // As wide as the row but at most 500 pixels, centred in it.
        bool capWidth = false;
    };

    explicit LoginButton(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LoginButton)
};
