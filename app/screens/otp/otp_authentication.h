#pragma once

#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <memory>

class OtpAuthenticationBloc;
class PinCodeField;
class QLabel;
namespace tk {
class Timer;
}

// Takes the four-digit code sent for a login (`isLogin`) or a sign-up and
// sends it for verification. A countdown of 60 seconds runs before "Resend
// OTP" is offered. A complete account goes home with the stack cleared, one
// without a profile to the flavor's registration form on top of this page.
class OtpAuthentication final : public tk::Screen {
    Q_OBJECT

public:
    OtpAuthentication(QString emailOrPhone, bool isLogin, QWidget* parent = nullptr);
    ~OtpAuthentication() override;
    Q_DISABLE_COPY_MOVE(OtpAuthentication)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void initiateTimer();
    void tick();
    void showSecondsLeft();
    void showCountdown();
    void next();
    void resend();
    [[nodiscard]] QWidget* nextArea(bool loading);

    QString m_emailOrPhone;
    bool m_isLogin;
    int m_secondsLeft = 0;
    bool m_canResend = false;
    std::unique_ptr<tk::Timer> m_timer;
    QString m_otp;
    OtpAuthenticationBloc* m_otpBloc = nullptr;
    std::unique_ptr<QObject> m_listener;
    QPointer<QLabel> m_countdown;
    QPointer<QWidget> m_resendBlock;
    bool m_leaving = false;
};
