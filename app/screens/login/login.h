#pragma once

#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <memory>

class AuthenticationBloc;
class InputField;

// Signs an existing user in with a password. Opened with the e-mail address
// or phone number typed on the entry form; one handed in cannot be edited
// here. On success the post-login flow runs and its screen replaces the
// whole stack; a failure shows its text and leaves the fields as they were.
class Login final : public tk::Screen {
    Q_OBJECT

public:
    explicit Login(QString emailOrPhone = {}, QWidget* parent = nullptr);
    ~Login() override;
    Q_DISABLE_COPY_MOVE(Login)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void loginUser();
    void performLogin();
    QWidget* loginArea(bool loading);

    QString m_emailOrPhone;
    bool m_emailEditable = true;
    AuthenticationBloc* m_authBloc = nullptr;
    // The two texts live in these fields, made with the page.
    QPointer<InputField> m_emailField;
    QPointer<InputField> m_passwordField;
    std::unique_ptr<QObject> m_listener;
    bool m_leaving = false;
};
