#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class OtpAuthenticationBloc;

// Lets an existing user choose how to sign in: "Password" opens the password
// page, "OTP" asks for a code and, once it is sent, opens the code page in
// login mode. Its navigation flag (set while the page lives) keeps it to one
// code page per request.
class LoginOptionsScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit LoginOptionsScreen(QString emailOrPhone, QWidget* parent = nullptr);
    ~LoginOptionsScreen() override;
    Q_DISABLE_COPY_MOVE(LoginOptionsScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_emailOrPhone;
    OtpAuthenticationBloc* m_otpAuthBloc = nullptr;
    bool m_canNavigate = false;
    std::unique_ptr<QObject> m_listener;
};
