#pragma once

#include "app/config/style/screen_part.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <memory>

class AuthenticationBloc;
class OtpAuthenticationBloc;
class QLineEdit;
namespace tk {
class Timer;
}

// The login-entry form: one field for an e-mail address or a phone number
// and "Next", which asks whether that user exists. An existing user goes on
// to the login options, a new one to the code sign-up.
//
// Both controllers are the root's, so this form hears their states while
// later pages lie on top of it. Its navigation flag lets it open the next
// page once per request: set when made, by an edit, by "Next" and when the
// app is resumed while the form is shown; cleared when it opens a page.
class NewLoginOpening final : public tk::Screen {
    Q_OBJECT

public:
    explicit NewLoginOpening(ScreenPart header = {}, ScreenPart belowField = {}, QWidget* parent = nullptr);
    ~NewLoginOpening() override;
    Q_DISABLE_COPY_MOVE(NewLoginOpening)

    [[nodiscard]] bool canNavigate() const { return m_canNavigate; }

protected:
    [[nodiscard]] QWidget* build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QWidget* page();
    [[nodiscard]] QWidget* buildTextField();
    [[nodiscard]] QWidget* plainTextField();
    void decideHint();
    void showInputField();
    void next();
    void requestOtp();
    [[nodiscard]] bool isShown() const;

    ScreenPart m_header;
    ScreenPart m_belowField;
    // The field's text, shared by the form's field and the sheet's.
    QString m_phone;
    QString m_hint;
    QPointer<QLineEdit> m_formField;
    AuthenticationBloc* m_authBloc = nullptr;
    OtpAuthenticationBloc* m_otpBloc = nullptr;
    bool m_canNavigate = true;
    std::unique_ptr<QObject> m_authListener;
    std::unique_ptr<QObject> m_otpListener;
    std::unique_ptr<tk::Timer> m_sheetFocus;
};
