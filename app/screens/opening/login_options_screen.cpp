/*
 * Lets the user pick between signing in with a password and with a code, for the address or number
 * passed in. The password choice opens its page directly. The code choice sends a request to the
 * shared OTP controller, and the listener made in build() opens the code page when the sent state
 * comes back. A flag decides whether the listener reacts to a state at all.
 */
#include "app/screens/opening/login_options_screen.h"

#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/login/login.h"
#include "app/screens/login/login_button.h"
#include "app/screens/login/login_logo.h"
#include "app/screens/login/login_page.h"
#include "app/screens/otp/otp_authentication.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kOptionsGap = 20;
constexpr double kOptionsHeadingSize = 20;
constexpr tk::Color kOptionsHeadingColor{0xFF000000};

} // namespace

LoginOptionsScreen::LoginOptionsScreen(QString emailOrPhone, QWidget* parent)
    : tk::Screen(parent), m_emailOrPhone(std::move(emailOrPhone))
{
    setObjectName(QStringLiteral("LoginOptionsScreen"));
    m_canNavigate = true;
}

LoginOptionsScreen::~LoginOptionsScreen()
{
    m_canNavigate = false;
}

QWidget* LoginOptionsScreen::build()
{
    m_otpAuthBloc = &tk::read<OtpAuthenticationBloc>(this);
    // Assigning the member destroys the former listener, so a repeated build leaves one
    // subscription.
    m_listener = std::make_unique<tk::BlocListener<OtpAuthenticationState>>(
        *m_otpAuthBloc, [this](const OtpAuthenticationState& state) {
            // With the flag cleared, errors are dropped as well as sent codes.
            if (!m_canNavigate)
                return;
            if (std::holds_alternative<OtpSent>(state)) {
                // Cleared before the move, so a second OtpSent cannot open another code page.
                m_canNavigate = false;
                moveTo(this, new OtpAuthentication(m_emailOrPhone, true));
            } else if (const auto* error = std::get_if<OtpAuthenticationError>(&state)) {
                UIHelper::showMessage(this, error->message);
            }
        });

    auto* content = new QWidget;
    auto* column = loginColumn(content);
    column->setSpacing(kOptionsGap);
    column->addStretch();
    column->addWidget(loginLogo());
    auto* heading = new QLabel(QStringLiteral("Login via:"));
    heading->setAlignment(Qt::AlignCenter);
    applyTextStyle(heading, {.color = kOptionsHeadingColor, .fontSize = kOptionsHeadingSize, .fontWeight = 600});
    column->addWidget(heading);
    const auto option = [&](const QString& title, std::function<void()> action) {
        column->addWidget(new LoginButton(
            {.title = title, .style = StyleHelper::loginButtonStyle(), .onPressed = action, .capWidth = true}));
    };
    option(QStringLiteral("Password"), [this] { moveTo(this, new Login(m_emailOrPhone)); });
    option(QStringLiteral("OTP"), [this] {
        // Set again for each request, so a user who comes back from the code page can ask for a
        // new code.
        m_canNavigate = true;
        m_otpAuthBloc->add(RequestOtp{.phone = m_emailOrPhone});
    });
    column->addStretch();
    // An unset option counts as false, which leaves the app bar shown.
    return new CustomScaffold(
        {.body = content, .showAppBar = !FlavorConfig::instance().hideToolbarFromLoginAndRegistration.value_or(false)});
}
