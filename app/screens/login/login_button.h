#pragma once

#include <QWidget>

#include <functional>

// The password page's "Login" button: filled in the flavor's main button
// style, full width and 50 high; without its action while `loading`.
class LoginButton final : public QWidget {
    Q_OBJECT

public:
    LoginButton(std::function<void()> action, bool loading, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LoginButton)
};
