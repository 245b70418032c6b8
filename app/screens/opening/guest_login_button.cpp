/*
 * Offers a guest sign-in inside a slot of fixed size. The constructor builds the button hidden and
 * starts a version check, and a match starts a listener that shows or hides the button as the
 * database value changes. A press runs a detached coroutine that logs in, saves the user and the
 * guest flag, and then opens the signed-in app. These coroutines can outlive the widget, so they
 * hold it through a QPointer and test that before they call back into it.
 */
#include "app/screens/opening/guest_login_button.h"

#include "app/api/network_helper.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/style_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/login/after_login.h"
#include "app/screens/login/login_style.h"
#include "app/screens/update_screen/styled_button.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "config/build_settings.h"
#include "platform/firebase/common/secret_scrubber.h"
#include "platform/firebase/database/data_snapshot.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/detach.h"
#include "toolkit/text/dart_text.h"

#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

constexpr int kGuestSlotWidth = 300;
constexpr int kGuestSlotHeight = 50;

// Signs in with the review account and turns guest and test mode on. Its
// password is a build setting and goes nowhere but the login request.
QCoro::Task<> signInAsGuest()
{
    const LocalRepo repo;
    tk::Json body = {{"email", QString::fromUtf8(settings::kReviewEmail)},
                     {"password", QString::fromUtf8(settings::kReviewPassword)}};
    body["devicetoken"] = repo.getFirebaseToken();
    // The device id is awaited before the request is sent, because it is part of the login body.
    body["mydeviceid"] = co_await Utility().getDeviceId();
    const SignInData user = co_await NetworkHelper().userLogin(std::move(body));
    firebase::SecretScrubber::shared().add(user.token);
    LocalRepo::Persisted stored = repo.setUserData(user);
    // A save that reports false is turned into an exception, so guestLogin treats it like a failed
    // request.
    if (!co_await stored)
        throw std::runtime_error("The guest login could not be saved on this device");
    // Detached, so the steps below do not wait for this login to finish.
    tk::detach(DefaultConfig::firebaseLogin());
    co_await FirebaseHelper().setUserLoginData(user);
    LocalRepo::Persisted guestFlag = repo.enableGuestMode();
    if (!co_await guestFlag)
        throw std::runtime_error("The guest mode could not be saved on this device");
    // The flags in memory change last: a failure in an awaited step above leaves them as they
    // were.
    FlavorConfig& config = FlavorConfig::instance();
    config.guestMode = true;
    config.testMode = true;
}

QString failureText(const std::exception_ptr& failure)
{
    // An exception_ptr cannot be read directly, so it is thrown again and caught by type. Anything
    // not derived from std::exception gets a fixed text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

// The callback uses the button's raw pointer and so runs only while the button still exists. It
// runs on failure alone: after a success the button stays latched and further presses do nothing.
QCoro::Task<> guestLogin(QPointer<GuestLoginButton> button, std::function<void()> finished)
{
    std::exception_ptr failure;
    try {
        co_await signInAsGuest();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qWarning("The guest login failed: %s", qUtf8Printable(failureText(failure)));
        if (button)
            finished();
        co_return;
    }
    // The sign-in has been completed even if the button is gone by now; just the opening of the
    // next page is skipped.
    if (button)
        co_await openAfterLogin(button.data());
}

QCoro::Task<> askGuestVersion(QPointer<GuestLoginButton> button, std::function<void()> offered)
{
    // Starts as false, so a version that cannot be read counts as no match and the slot stays
    // empty.
    bool matches = false;
    try {
        matches = co_await FirebaseHelper().getGuestLoginVersion();
    } catch (const std::exception& error) {
        qWarning("The guest login version could not be read: %s", error.what());
    }
    if (matches && button)
        offered();
}

} // namespace

GuestLoginButton::GuestLoginButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GuestLoginButton"));
    setFixedSize(kGuestSlotWidth, kGuestSlotHeight);
    const FlavorConfig& config = FlavorConfig::instance();
    m_button = new StyledButton({.onPressed = [this] { onLoginButtonPressed(); },
                                 .title = QStringLiteral("Continue as Guest"),
                                 .titleStyle = {.color = config.loginButtonTextColor.value_or(
                                                    config.primaryTextColor.value_or(login_style::kButtonText)),
                                                .fontSize = login_style::kButtonTextSize,
                                                .fontWeight = 700},
                                 .style = StyleHelper::loginButtonStyle()});
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Hidden until the switch reports its value. The fixed size set above keeps the slot's space,
    // so the page around it does not shift when the button appears.
    m_button->hide();
    auto* slot = new QVBoxLayout(this);
    slot->setContentsMargins(0, 0, 0, 0);
    slot->addWidget(m_button);
    tk::detach(askGuestVersion(this, [this] { followSwitch(); }));
}

// Defined here because the header merely declares ValueListener, and destroying the unique_ptr
// needs the complete type.
GuestLoginButton::~GuestLoginButton() = default;

QAbstractButton* GuestLoginButton::button() const
{
    // isVisibleTo asks whether the button would show once the slot does, so the answer does not
    // depend on the page being on screen.
    return m_button->isVisibleTo(this) ? m_button : nullptr;
}

void GuestLoginButton::followSwitch()
{
    // The member owns the listener and is destroyed before the base class deletes the child button
    // that the callbacks use.
    m_switch = FirebaseHelper().showGuestLoginButton(
        [this](const firebase::DataSnapshot& snapshot) {
            // The value is compared as text: "1" shows the button, and any other text, such as
            // "0", hides it again.
            m_button->setVisible(tk::dartText(snapshot.value()) == u"1");
        },
        [this](const firebase::DatabaseException& error) {
            qWarning("The guest login switch could not be followed: %s", error.what());
            m_button->hide();
        });
}

void GuestLoginButton::onLoginButtonPressed()
{
    // The first press reads false and leaves true behind; a second press during the sign-in reads
    // true and returns.
    if (std::exchange(m_signingIn, true))
        return;
    tk::detach(guestLogin(this, [this] { m_signingIn = false; }));
}
