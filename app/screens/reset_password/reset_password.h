#pragma once

#include "app/blocs/authentication/authentication_state.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class AuthenticationBloc;
class InputField;

// Resets a forgotten password with a code, in three steps on one page: name
// the account and ask for a code, enter the code, choose the new password.
// The step follows the shared authentication controller's state, so coming
// back to the page finds the step it was left at. A change that succeeds
// closes the page and says "Password Changed Successfully".
class ResetPassword final : public tk::Screen {
    Q_OBJECT

public:
    explicit ResetPassword(QWidget* parent = nullptr);
    ~ResetPassword() override;
    Q_DISABLE_COPY_MOVE(ResetPassword)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    enum class Step { account, code, newPassword };

    // The texts typed, which outlive the fields of an earlier step.
    struct Texts {
        QString loginId;
        QString otp;
        QString newPassword;
        QString confirmation;
        QString organisationId;
    };

    [[nodiscard]] static Step stepOf(const AuthenticationState& state);
    QWidget* stepArea(Step step);
    void react(const AuthenticationState& state);
    void hideLoader();
    void sendOtp();
    void verifyOtp();
    void changePassword();

    AuthenticationBloc* m_authBloc = nullptr;
    Texts m_texts;
    std::unique_ptr<QObject> m_listener;
    bool m_loaderShown = false;
};
