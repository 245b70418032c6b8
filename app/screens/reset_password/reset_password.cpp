/*
 * Drives a password reset as a round trip between this page and the AuthenticationBloc. The step
 * buttons check the typed texts and add an event; the resulting states come back by two paths, a
 * listener that calls react() for the loader, messages and closing, and a builder that swaps the
 * step's fields. The texts live in m_texts and not in the fields, since later requests send the
 * account and code again. build() has to run before the handlers, as it sets the bloc pointer they
 * use.
 */
#include "app/screens/reset_password/reset_password.h"

#include "app/blocs/authentication/authentication_bloc.h"
#include "app/helpers/form_validator.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/login/login_logo.h"
#include "app/screens/login/login_page.h"
#include "app/screens/login/login_style.h"
#include "app/screens/update_screen/styled_button.h"
#include "app/ui/go_back.h"
#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kOrganisationIdLength = 7;
constexpr int kResetCodeLength = 4;

// Tells the builder which states may replace the fields. Authenticating, AuthenticationFailed,
// InvalidOTP and PasswordChanged are left out: stepOf() would map them to the account step, so a
// mistyped code would throw the user back to the start. A state given its own step in stepOf()
// must be added here too.
bool movesTheStep(const AuthenticationState& state)
{
    return std::holds_alternative<AuthenticationIdle>(state) || std::holds_alternative<OTPSent>(state) ||
           std::holds_alternative<HalvorineOTPSent>(state) || std::holds_alternative<OTPVerified>(state) ||
           std::holds_alternative<HalvorineOTPVerified>(state);
}

// Keeps `text` equal to what is typed into `field`.
void bindText(InputField* field, QString& text)
{
    // Set before connecting, so that putting the earlier text back does not run the handler.
    field->lineEdit()->setText(text);
    // The string is captured by reference and must outlive the field; the callers pass members of
    // m_texts, which belong to the page.
    QObject::connect(field->lineEdit(), &QLineEdit::textChanged, field,
                     [&text](const QString& typed) { text = typed; });
}

QWidget* stepButton(const QString& title, std::function<void()> action)
{
    auto* button = new StyledButton(
        {.onPressed = std::move(action),
         .title = title,
         .titleStyle = {.color = login_style::kButtonText, .fontSize = login_style::kButtonTextSize, .fontWeight = 700},
         .style = StyleHelper::loginButtonStyle()});
    // The button grows with the page up to kButtonMaxWidth, while its height stays fixed.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(login_style::kButtonHeight);
    button->setMaximumWidth(login_style::kButtonMaxWidth);
    return button;
}

} // namespace

ResetPassword::ResetPassword(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("ResetPassword"));
}

ResetPassword::~ResetPassword() = default;

ResetPassword::Step ResetPassword::stepOf(const AuthenticationState& state)
{
    if (std::holds_alternative<OTPSent>(state) || std::holds_alternative<HalvorineOTPSent>(state))
        return Step::code;
    if (std::holds_alternative<OTPVerified>(state) || std::holds_alternative<HalvorineOTPVerified>(state))
        return Step::newPassword;
    // Everything not matched above lands here, idle and failure states alike.
    return Step::account;
}

QWidget* ResetPassword::build()
{
    m_authBloc = &tk::read<AuthenticationBloc>(this);
    // Held by the page, so the listening ends with it. If build() runs again, the assignment drops
    // the earlier listener and a state is not handled twice.
    m_listener = std::make_unique<tk::BlocListener<AuthenticationState>>(
        *m_authBloc, [this](const AuthenticationState& state) { react(state); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(login_style::kPagePadding, login_style::kPagePadding, login_style::kPagePadding,
                               login_style::kPagePadding);
    column->setSpacing(0);
    column->addWidget(new GoBack);
    column->addSpacing(login_style::kHeadingGap);
    column->addWidget(loginLogo());
    column->addSpacing(login_style::kHeadingGap);
    auto* heading = new QLabel(QStringLiteral("Reset Password"));
    applyTextStyle(heading,
                   {.color = login_style::kHeadingColor, .fontSize = login_style::kHeadingSize, .fontWeight = 700});
    column->addWidget(heading);
    column->addSpacing(login_style::kHeadingGap);
    // Only this area is rebuilt when the step moves; the logo and heading stay as they are.
    column->addWidget(new tk::BlocBuilder<AuthenticationState>(
        *m_authBloc, [this](const AuthenticationState& state, QWidget*) { return stepArea(stepOf(state)); },
        [](const AuthenticationState&, const AuthenticationState& current) { return movesTheStep(current); }));
    column->addStretch();

    return scrollingLoginPage(content);
}

// Makes new widgets on each call and lets bindText() fill them from m_texts, so a step shown again
// still has what was typed.
QWidget* ResetPassword::stepArea(Step step)
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    switch (step) {
    case Step::account: {
        // The multi-institute sign-in's organisation; this flavor has none.
        auto* organisation = new LabelWithInput({.label = QStringLiteral("Organization ID"),
                                                 .hintText = QStringLiteral("Enter Organization ID"),
                                                 .keyboardType = KeyboardType::number,
                                                 .maxLength = kOrganisationIdLength});
        bindText(organisation->inputField(), m_texts.organisationId);
        organisation->setVisible(false);
        column->addWidget(organisation);
        auto* account = new LabelWithInput({.label = QStringLiteral("Mobile Number / Email"),
                                            .hintText = QStringLiteral("Enter Mobile Number / Email"),
                                            .keyboardType = KeyboardType::text});
        account->inputField()->setObjectName(QStringLiteral("resetLoginIdField"));
        bindText(account->inputField(), m_texts.loginId);
        column->addWidget(account);
        column->addWidget(stepButton(QStringLiteral("Send OTP"), [this] { sendOtp(); }));
        break;
    }
    case Step::code: {
        auto* otp = new InputField({.hintText = QStringLiteral("Enter OTP"),
                                    .keyboardType = KeyboardType::phone,
                                    .maxLength = kResetCodeLength});
        // The name goes on the input itself here, since this step uses a bare InputField without a
        // label.
        otp->setObjectName(QStringLiteral("resetOtpField"));
        bindText(otp, m_texts.otp);
        column->addWidget(otp);
        column->addSpacing(login_style::kButtonGap);
        column->addWidget(stepButton(QStringLiteral("Verify OTP"), [this] { verifyOtp(); }));
        break;
    }
    case Step::newPassword: {
        auto* newPassword = new InputField({.hintText = QStringLiteral("Enter New Password")});
        newPassword->setObjectName(QStringLiteral("resetNewPasswordField"));
        bindText(newPassword, m_texts.newPassword);
        column->addWidget(newPassword);
        column->addSpacing(login_style::kButtonGap);
        auto* confirmation = new InputField({.hintText = QStringLiteral("Confirm Password")});
        confirmation->setObjectName(QStringLiteral("resetConfirmationField"));
        bindText(confirmation, m_texts.confirmation);
        column->addWidget(confirmation);
        column->addSpacing(login_style::kButtonGap);
        // The two passwords are compared when the button is pressed, not while typing.
        column->addWidget(stepButton(QStringLiteral("Change Password"), [this] { changePassword(); }));
        break;
    }
    }
    return area;
}

void ResetPassword::react(const AuthenticationState& state)
{
    if (std::holds_alternative<Authenticating>(state)) {
        UIHelper::showLoaderDialog(this);
        m_loaderShown = true;
        // Returns before hideLoader(), which would otherwise close the dialog just opened.
        return;
    }
    // Has to come before the branches below: with the loader still on top, the pop() after a
    // changed password would remove the dialog and leave this page open.
    hideLoader();
    if (const auto* failed = std::get_if<AuthenticationFailed>(&state)) {
        UIHelper::showMessage(this, failed->message);
    } else if (std::holds_alternative<InvalidOTP>(state)) {
        UIHelper::showMessage(this, QStringLiteral("Invalid OTP"));
    } else if (std::holds_alternative<PasswordChanged>(state)) {
        // Told on the page beneath, which stays.
        tk::Navigator& navigator = tk::Navigator::of(this);
        // The navigator is looked up before the pop, because the page may no longer be usable as a
        // starting point afterwards. From here on only the navigator and the route beneath are
        // used.
        navigator.pop();
        if (const tk::Route* below = navigator.currentRoute())
            UIHelper::showMessage(below->content(), QStringLiteral("Password Changed Successfully"));
    }
}

void ResetPassword::hideLoader()
{
    // Clears the flag while testing it, so one loader is closed at most once and states that come
    // without a loader do nothing.
    if (!std::exchange(m_loaderShown, false))
        return;
    tk::Navigator& navigator = tk::Navigator::of(this);
    // Only the dialog this page opened, never the page itself.
    const tk::Route* top = navigator.currentRoute();
    if (top && top->content() && !top->content()->isAncestorOf(this) && navigator.canPop())
        navigator.pop();
}

void ResetPassword::sendOtp()
{
    // One valid form is enough; the text is refused when it is neither a phone number nor an email
    // address. No event is added then, and the step stays.
    if (!FormValidator::isPhoneValid(m_texts.loginId) && !FormValidator::isEmailValid(m_texts.loginId)) {
        UIHelper::showMessage(this, QStringLiteral("Enter a valid email / phone number"));
        return;
    }
    m_authBloc->add(RequestOTPForPasswordReset{.userEmailOrPhone = m_texts.loginId});
}

void ResetPassword::verifyOtp()
{
    // A code of any length but 4, such as "123", is turned down here without a request, with the
    // same words react() uses for InvalidOTP.
    if (UIHelper::isStringNOE(m_texts.otp) || m_texts.otp.size() != kResetCodeLength) {
        UIHelper::showMessage(this, QStringLiteral("Invalid OTP"));
        return;
    }
    // The account comes from the first step, whose field has been replaced by now.
    m_authBloc->add(VerifyOTPForPasswordReset{.userEmailOrPhone = m_texts.loginId, .otp = m_texts.otp});
}

void ResetPassword::changePassword()
{
    // An empty field and a mismatch share one message. The comparison is exact, so "Abc" and "abc"
    // do not match.
    if (UIHelper::isStringNOE(m_texts.newPassword) || UIHelper::isStringNOE(m_texts.confirmation) ||
        m_texts.newPassword != m_texts.confirmation) {
        UIHelper::showMessage(this, QStringLiteral("Invalid Data"));
        return;
    }
    // The code is sent once more along with the new password, which is why it has to survive the
    // change of step.
    m_authBloc->add(
        ChangePassword{.userEmailOrPhone = m_texts.loginId, .newPassword = m_texts.newPassword, .otp = m_texts.otp});
}
