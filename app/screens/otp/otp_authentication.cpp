#include "app/screens/otp/otp_authentication.h"

#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_input.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/login/after_login.h"
#include "app/screens/login/login_button.h"
#include "app/screens/login/login_logo.h"
#include "app/screens/login/login_page.h"
#include "app/screens/login/login_style.h"
#include "app/ui/go_back.h"
#include "app/ui/loading.h"
#include "app/ui/pin_code_field.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using namespace std::chrono_literals;

constexpr int kCountdownSeconds = 60;
constexpr int kOtpCodeLength = 4;
constexpr int kOtpGap = 20;
constexpr double kOtpSentTextSize = 16;
constexpr double kCountdownTextSize = 16;
constexpr tk::Color kOtpTextColor{0xFF000000};

} // namespace

OtpAuthentication::OtpAuthentication(QString emailOrPhone, bool isLogin, QWidget* parent)
    : tk::Screen(parent), m_emailOrPhone(std::move(emailOrPhone)), m_isLogin(isLogin)
{
    setObjectName(QStringLiteral("OtpAuthentication"));
    initiateTimer();
}

OtpAuthentication::~OtpAuthentication() = default;

void OtpAuthentication::initiateTimer()
{
    m_secondsLeft = kCountdownSeconds;
    m_timer = tk::periodic(1s, [this] { tick(); });
}

void OtpAuthentication::tick()
{
    if (m_secondsLeft != 0) {
        m_canResend = false;
        --m_secondsLeft;
    } else {
        m_timer->cancel();
        m_canResend = true;
    }
    showCountdown();
}

void OtpAuthentication::showSecondsLeft()
{
    if (m_countdown)
        m_countdown->setText(QStringLiteral("00:") + QString::number(m_secondsLeft).rightJustified(2, u'0'));
}

void OtpAuthentication::showCountdown()
{
    showSecondsLeft();
    if (m_resendBlock)
        m_resendBlock->setVisible(m_canResend);
}

QWidget* OtpAuthentication::build()
{
    m_otpBloc = &tk::read<OtpAuthenticationBloc>(this);
    m_listener = std::make_unique<tk::BlocListener<OtpAuthenticationState>>(
        *m_otpBloc, [this](const OtpAuthenticationState& state) {
            if (const auto* resent = std::get_if<OtpResent>(&state)) {
                UIHelper::showMessage(this, resent->message);
            } else if (const auto* error = std::get_if<OtpAuthenticationError>(&state)) {
                UIHelper::showMessage(this, error->message);
            } else if (std::holds_alternative<InvalidOtp>(state)) {
                UIHelper::showMessage(this, QStringLiteral("Invalid OTP"));
            } else if (std::holds_alternative<IncompleteUser>(state)) {
                moveTo(this, StyleHelper::getOTPRegistrationScreen(m_emailOrPhone));
            } else if (std::holds_alternative<ValidOtp>(state)) {
                if (!std::exchange(m_leaving, true))
                    tk::detach(openAfterLogin(this));
            }
        });

    const FlavorConfig& config = FlavorConfig::instance();
    auto* content = new QWidget;
    auto* column = loginColumn(content);
    column->setSpacing(kOtpGap);
    column->addWidget(loginLogo());
    if (config.customOtpWidget) {
        column->addWidget((*config.customOtpWidget)());
    } else {
        if (config.otpPageHeaderTitle)
            column->addWidget((*config.otpPageHeaderTitle)());
        auto* sent = new QLabel(QStringLiteral("OTP has been successfully sent to ") + m_emailOrPhone);
        sent->setWordWrap(true);
        applyTextStyle(sent, {.color = config.openingTextColor.value_or(kOtpTextColor), .fontSize = kOtpSentTextSize});
        column->addWidget(sent);

        auto* pin = new PinCodeField(kOtpCodeLength);
        pin->setText(m_otp);
        connect(pin, &PinCodeField::textChanged, this, [this](const QString& code) { m_otp = code; });
        column->addWidget(pin, 0, Qt::AlignHCenter);

        column->addWidget(whileOtpLoading(*m_otpBloc, [this](bool loading) { return nextArea(loading); }));

        m_countdown = new QLabel;
        m_countdown->setObjectName(QStringLiteral("otpCountdown"));
        m_countdown->setAlignment(Qt::AlignCenter);
        applyTextStyle(m_countdown, {.color = kOtpTextColor, .fontSize = kCountdownTextSize});
        column->addWidget(m_countdown);

        m_resendBlock = new QWidget;
        auto* resendColumn = new QVBoxLayout(m_resendBlock);
        resendColumn->setContentsMargins(0, 0, 0, 0);
        auto* question = new QLabel(QStringLiteral("Didn't receive the OTP?"));
        question->setAlignment(Qt::AlignCenter);
        resendColumn->addWidget(question);
        auto* resendButton = new QPushButton(QStringLiteral("Resend OTP"));
        resendButton->setStyleSheet(QStringLiteral(
            "QPushButton { color: white; background: #F44336; border: none; border-radius: 4px; padding: 8px 16px; }"));
        connect(resendButton, &QPushButton::clicked, this, [this] { resend(); });
        resendColumn->addWidget(resendButton, 0, Qt::AlignHCenter);
        column->addWidget(m_resendBlock);
        showCountdown();
    }
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* page = new QWidget;
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(login_style::kPagePadding, login_style::kPagePadding, login_style::kPagePadding, 0);
    pageColumn->addWidget(new GoBack);
    pageColumn->addWidget(scroll, 1);
    return new CustomScaffold({.body = page, .showAppBar = false});
}

QWidget* OtpAuthentication::nextArea(bool loading)
{
    const FlavorConfig& config = FlavorConfig::instance();
    if (!config.customLoginButtonWidget)
        return loginButtonArea({.title = QStringLiteral("Next"),
                                .style = StyleHelper::loginButtonStyle(),
                                .onPressed = [this] { next(); },
                                .loading = loading,
                                .withSuffix = true,
                                .capWidth = true});
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget((*config.customLoginButtonWidget)());
    if (loading)
        column->addWidget(new Loading, 0, Qt::AlignHCenter);
    return area;
}

void OtpAuthentication::next()
{
    if (UIHelper::isStringNOE(m_otp) || m_otp.size() != kOtpCodeLength)
        return;
    UIHelper::hideKeyboard();
    m_otpBloc->add(VerifyOtp{.userEmailOrPhone = m_emailOrPhone, .otp = m_otp, .isLogin = m_isLogin});
}

// The text starts again at once; the resend block stays until the next tick.
void OtpAuthentication::resend()
{
    initiateTimer();
    showSecondsLeft();
    m_otpBloc->add(ResendOtpVia{.type = QStringLiteral("text"), .mobile = m_emailOrPhone});
}
