/*
 * Builds the password form and drives it through the AuthenticationBloc. Submitting a field or
 * pressing the button ends in performLogin(), which checks the texts and adds a LoginUser event;
 * the outcome comes back as a state. The listener made in build() acts on success and failure,
 * while a BlocBuilder remakes just the button area, so the typed texts survive a login attempt.
 * build() has to come first, since it sets the bloc and the fields that performLogin() reads.
 */
#include "app/screens/login/login.h"
#include "app/screens/login/login_page.h"

#include "app/blocs/authentication/authentication_bloc.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_input.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/login/after_login.h"
#include "app/screens/login/login_style.h"
#include "app/screens/reset_password/forgot_password.h"
#include "app/ui/go_back.h"
#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Used both for drawing the button area and for refusing a second submit, so the two agree on what
// counts as busy.
bool isAuthenticating(const AuthenticationState& state)
{
    return std::holds_alternative<Authenticating>(state);
}

} // namespace

Login::Login(QString emailOrPhone, QWidget* parent) : tk::Screen(parent), m_emailOrPhone(std::move(emailOrPhone))
{
    setObjectName(QStringLiteral("Login"));
    // Detached, so the page does not wait for the token, and the result is not used here.
    tk::detach(FirebaseHelper::getFirebaseToken());
    // Settled before build(), which reads the flag to disable and prefill the field.
    if (!UIHelper::isStringNOE(m_emailOrPhone))
        m_emailEditable = false;
}

Login::~Login() = default;

QWidget* Login::build()
{
    m_authBloc = &tk::read<AuthenticationBloc>(this);
    // Owned by m_listener, so the listener goes away together with the page it captures.
    m_listener =
        std::make_unique<tk::BlocListener<AuthenticationState>>(*m_authBloc, [this](const AuthenticationState& state) {
            if (std::holds_alternative<AuthenticationSuccess>(state)) {
                // One post-login flow per page: a second success while it
                // runs (from a page on top) opens nothing more.
                if (!std::exchange(m_leaving, true))
                    tk::detach(openAfterLogin(this));
            } else if (const auto* failed = std::get_if<AuthenticationFailed>(&state)) {
                // m_leaving stays false here and the state is no longer Authenticating, so the
                // form can be sent again at once.
                UIHelper::showMessage(this, failed->message);
            }
        });

    auto* content = new QWidget;
    auto* column = loginColumn(content);
    column->setSpacing(0);
    column->addWidget(new GoBack);
    column->addSpacing(login_style::kHeadingGap);

    auto* heading = new QLabel(QStringLiteral("Login to Continue"));
    applyTextStyle(heading,
                   {.color = login_style::kHeadingColor, .fontSize = login_style::kHeadingSize, .fontWeight = 700});
    column->addWidget(heading);
    column->addSpacing(login_style::kHeadingGap);

    auto* email = new LabelWithInput({.label = QStringLiteral("E-Mail Address / Phone Number"),
                                      .onSubmit = [this] { loginUser(); },
                                      .hintText = QStringLiteral("Enter Full Name / Phone Number"),
                                      .keyboardType = KeyboardType::emailAddress,
                                      .enabled = m_emailEditable});
    m_emailField = email->inputField();
    m_emailField->setObjectName(QStringLiteral("loginEmailField"));
    // The disabled field still holds the handed-in text, because performLogin() reads the login id
    // from the field and not from m_emailOrPhone.
    if (!m_emailEditable)
        m_emailField->lineEdit()->setText(m_emailOrPhone);
    column->addWidget(email);

    auto* password = new LabelWithInput({.label = QStringLiteral("Password"),
                                         .onSubmit = [this] { loginUser(); },
                                         .hintText = QStringLiteral("Enter Password")});
    m_passwordField = password->inputField();
    m_passwordField->setObjectName(QStringLiteral("loginPasswordField"));
    column->addWidget(password);

    column->addWidget(new ForgotPassword);
    column->addSpacing(login_style::kButtonGap);
    column->addWidget(new tk::BlocBuilder<AuthenticationState>(
        *m_authBloc, [this](const AuthenticationState& state, QWidget*) { return loginArea(isAuthenticating(state)); },
        [](const AuthenticationState& previous, const AuthenticationState& current) {
            // Remakes the area only when the busy state flips: going from Authenticating to
            // AuthenticationFailed does, going from AuthenticationFailed to AuthenticationSuccess
            // does not.
            return isAuthenticating(previous) != isAuthenticating(current);
        }));
    column->addStretch();

    return scrollingLoginPage(content);
}

QWidget* Login::loginArea(bool loading)
{
    return loginButtonArea({.title = QStringLiteral("Login"),
                            .style = StyleHelper::primaryButtonStyle(),
                            .onPressed = [this] { loginUser(); },
                            .loading = loading});
}

void Login::loginUser()
{
    performLogin();
}

void Login::performLogin()
{
    // The bloc is null until build() has run. The busy check is needed besides the disabled
    // button, because Enter in either field also leads here.
    if (!m_authBloc || isAuthenticating(m_authBloc->state()))
        return;
    const QString loginId = m_emailField->text();
    const QString password = m_passwordField->text();
    // The checks stop at the first problem, so one message shows at a time, the login id's before
    // the password's.
    if (UIHelper::isStringNOE(loginId)) {
        UIHelper::showMessage(this, QStringLiteral("Email cannot be empty"));
        return;
    }
    if (UIHelper::isStringNOE(password)) {
        UIHelper::showMessage(this, QStringLiteral("Password cannot be empty"));
        return;
    }
    // Five characters are refused and six pass. size() counts UTF-16 units, so a character outside
    // the basic plane counts as two.
    if (password.size() < 6) {
        UIHelper::showMessage(this, QStringLiteral("Password should be min of 6 characters"));
        return;
    }
    UIHelper::hideKeyboard();
    // Nothing is returned from here; the listener and the button area react to the states that
    // follow.
    m_authBloc->add(LoginUser{.loginId = loginId, .password = password});
}
