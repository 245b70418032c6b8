#pragma once

#include <QWidget>

// The password page's "Forgot Password?" row; its red "Reset" opens the
// reset page.
class ForgotPassword final : public QWidget {
    Q_OBJECT

public:
    explicit ForgotPassword(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ForgotPassword)
};
