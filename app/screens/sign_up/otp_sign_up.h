#pragma once

#include "app/screens/sign_up/sign_up_form.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class OtpAuthenticationBloc;

// Completes an account made by a code sign-in: name, phone, e-mail, password,
// state and the flavor's extra fields, the terms accepted, sent with
// RegisterUserThroughOtp. The identifier the code went to fills its field and
// locks it. The values live only here until the server took them; a refused
// "Save" keeps them all.
class OtpSignUp final : public tk::Screen {
    Q_OBJECT

public:
    explicit OtpSignUp(QString emailOrPhone, QWidget* parent = nullptr);
    ~OtpSignUp() override;
    Q_DISABLE_COPY_MOVE(OtpSignUp)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void chooseState(const QString& state);
    void save();

    OtpSignUpValues m_values;
    bool m_isChecked = false;
    bool m_emailLocked = false;
    bool m_phoneLocked = false;
    OtpAuthenticationBloc* m_otpBloc = nullptr;
    std::unique_ptr<QObject> m_listener;
    bool m_leaving = false;
};
