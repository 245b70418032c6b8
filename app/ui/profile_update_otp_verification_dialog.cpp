#include "app/ui/profile_update_otp_verification_dialog.h"

#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/blocs/update_profile/update_profile_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/profile_field.h"
#include "app/ui/pin_code_field.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCodeLength = 4;

QPushButton* dialogButton(const QString& title, const QString& colour)
{
    auto* button = new QPushButton(title);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                         " border-radius: 4px; padding: 8px 20px; font-size: 15px; }")
                              .arg(colour));
    return button;
}

} // namespace

ProfileUpdateOtpVerificationDialog::ProfileUpdateOtpVerificationDialog(Arguments arguments, QWidget* parent)
    : QWidget(parent), m_arguments(std::move(arguments))
{
    setObjectName(QStringLiteral("ProfileUpdateOtpVerificationDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    auto* title = new QLabel(QStringLiteral("Enter OTP"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    column->addWidget(title);
    m_code = new PinCodeField(kCodeLength);
    column->addWidget(m_code, 0, Qt::AlignHCenter);
    m_error = new QLabel(QStringLiteral("Invalid OTP"));
    m_error->setObjectName(QStringLiteral("otpErrorText"));
    m_error->setStyleSheet(QStringLiteral("color: #F44336;"));
    m_error->setVisible(false);
    column->addWidget(m_error, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* cancelButton = dialogButton(QStringLiteral("Cancel"), QStringLiteral("#F44336"));
    connect(cancelButton, &QPushButton::clicked, this, [this] { tk::guarded([this] { cancel(); }); });
    buttons->addWidget(cancelButton);
    const tk::Color primary = FlavorConfig::instance().primaryColor.value_or(tk::Color{0xFF2196F3});
    QPushButton* verifyButton =
        dialogButton(QStringLiteral("Verify"), QColor::fromRgba(primary.argb()).name(QColor::HexRgb));
    connect(verifyButton, &QPushButton::clicked, this, [this] { tk::guarded([this] { verify(); }); });
    buttons->addWidget(verifyButton);
    column->addLayout(buttons);

    // Sized to what it holds: the title, the boxes, the error line and both
    // buttons always show whole.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    outer->addWidget(content);
}

ProfileUpdateOtpVerificationDialog::~ProfileUpdateOtpVerificationDialog() = default;

void ProfileUpdateOtpVerificationDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_otpBloc)
        tk::guarded([this] { listen(); });
}

void ProfileUpdateOtpVerificationDialog::listen()
{
    m_otpBloc = &tk::read<OtpAuthenticationBloc>(this);
    m_profileBloc = &tk::read<UpdateProfileBloc>(this);
    m_otpListener = std::make_unique<tk::BlocListener<OtpAuthenticationState>>(
        *m_otpBloc, [this](const OtpAuthenticationState& state) {
            if (m_finished)
                return;
            showErrorLook(std::holds_alternative<InvalidOtp>(state));
            if (std::holds_alternative<OTPAuthenticated>(state)) {
                m_profileBloc->add(UpdateProfileData{
                    .name = m_arguments.name, .phone = m_arguments.phone, .district = m_arguments.district});
            } else if (std::holds_alternative<InvalidOtp>(state)) {
                closeLoader();
                UIHelper::showMessage(this, QStringLiteral("Invalid OTP"));
            } else if (const auto* error = std::get_if<OtpAuthenticationError>(&state)) {
                if (error->message.toLower().contains(u"invalid otp")) {
                    m_otpBloc->add(OTPInvalid{});
                } else {
                    closeLoader();
                    UIHelper::showMessage(this, error->message);
                }
            }
        });
    m_profileListener =
        std::make_unique<tk::BlocListener<UpdateProfileState>>(*m_profileBloc, [this](const UpdateProfileState& state) {
            if (m_finished)
                return;
            if (std::holds_alternative<UpdateProfileSuccess>(state))
                finish(QStringLiteral("Profile updated successfully"), true);
            else if (const auto* error = std::get_if<UpdateProfileError>(&state))
                finish(QStringLiteral("Error updating your profile\n") + error->message, false);
        });
}

void ProfileUpdateOtpVerificationDialog::verify()
{
    if (!m_otpBloc)
        return;
    UIHelper::showLoaderDialog(this);
    m_loaderShown = true;
    m_otpBloc->add(VerifyOtpForProfileUpdate{.otp = m_code->text(), .phone = m_arguments.phone});
}

void ProfileUpdateOtpVerificationDialog::cancel()
{
    if (m_otpBloc)
        m_otpBloc->add(CancelOtpVerification{});
    m_finished = true;
    tk::Navigator& navigator = tk::Navigator::of(this);
    navigator.pop();
    if (m_arguments.closeFormLoader)
        m_arguments.closeFormLoader();
}

void ProfileUpdateOtpVerificationDialog::closeLoader()
{
    if (std::exchange(m_loaderShown, false))
        closeDialogAbove(this);
}

void ProfileUpdateOtpVerificationDialog::finish(const QString& message, bool updated)
{
    m_finished = true;
    closeLoader();
    tk::Navigator& navigator = tk::Navigator::of(this);
    navigator.pop();
    if (m_arguments.closeFormLoader)
        m_arguments.closeFormLoader();
    const tk::Route* form = navigator.currentRoute();
    if (!form || !form->content())
        return;
    UIHelper::showMessage(form->content(), message);
    if (updated)
        moveTo(form->content(), ScreenFactories::shared().make({.id = ScreenId::Home}), {.pushReplacement = true});
}

void ProfileUpdateOtpVerificationDialog::showErrorLook(bool on)
{
    m_code->setErrorLook(on);
    m_error->setVisible(on);
}
