#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;
namespace firebase {
class ValueListener;
}

// "Continue as Guest", in a 300 by 50 slot that stays empty unless the app's
// database offers the guest login to this version (data/ios/guest_version)
// and its switch (data/ios/guest_login) is "1" now; the switch is followed
// live. A press signs in with the review account, turns guest and test mode
// on and opens the signed-in app. A failed guest login is only logged and
// can be tried again.
class GuestLoginButton final : public QWidget {
    Q_OBJECT

public:
    explicit GuestLoginButton(QWidget* parent = nullptr);
    ~GuestLoginButton() override;
    Q_DISABLE_COPY_MOVE(GuestLoginButton)

    // Null while the slot is empty.
    [[nodiscard]] QAbstractButton* button() const;

private:
    void followSwitch();
    void onLoginButtonPressed();

    QAbstractButton* m_button;
    std::unique_ptr<firebase::ValueListener> m_switch;
    bool m_signingIn = false;
};
