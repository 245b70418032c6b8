#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class OtpAuthenticationBloc;
class PinCodeField;
class QLabel;
class UpdateProfileBloc;

// "Enter OTP": the code sent to the new mobile number, checked by the OTP
// authentication controller; once accepted the profile update goes out with
// the new number. Opened by the profile form on top of its "Please wait..."
// dialog, which `closeFormLoader` closes when this dialog ends.
class ProfileUpdateOtpVerificationDialog final : public QWidget {
    Q_OBJECT

public:
    struct Arguments {
        QString phone;
        QString name;
        QString district;
        std::function<void()> closeFormLoader;
    };

    explicit ProfileUpdateOtpVerificationDialog(Arguments arguments, QWidget* parent = nullptr);
    ~ProfileUpdateOtpVerificationDialog() override;
    Q_DISABLE_COPY_MOVE(ProfileUpdateOtpVerificationDialog)

    [[nodiscard]] PinCodeField* codeField() const { return m_code; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void listen();
    void verify();
    void cancel();
    void closeLoader();
    // Closes this dialog and the form's loader beneath it, then tells
    // `message` on the form.
    void finish(const QString& message, bool updated);
    void showErrorLook(bool on);

    Arguments m_arguments;
    OtpAuthenticationBloc* m_otpBloc = nullptr;
    UpdateProfileBloc* m_profileBloc = nullptr;
    std::unique_ptr<QObject> m_otpListener;
    std::unique_ptr<QObject> m_profileListener;
    PinCodeField* m_code = nullptr;
    QLabel* m_error = nullptr;
    bool m_loaderShown = false;
    bool m_finished = false;
};
