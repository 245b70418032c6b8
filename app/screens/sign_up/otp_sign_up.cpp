#include "app/screens/sign_up/otp_sign_up.h"

#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_input.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/login/after_login.h"
#include "app/screens/login/login_page.h"
#include "app/screens/sign_up/bound_field.h"
#include "app/screens/sign_up/terms_row.h"
#include "app/storage/local_repo.h"
#include "app/ui/additional_registration_field_widget.h"
#include "app/ui/go_back.h"
#include "app/ui/input_label.h"
#include "app/ui/loading.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

constexpr int kSignUpGap = 10;

} // namespace

OtpSignUp::OtpSignUp(QString emailOrPhone, QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("OtpSignUp"));
    m_emailLocked = placeIdentifier(std::move(emailOrPhone), m_values.email, m_values.phone);
    m_phoneLocked = !m_emailLocked;
}

OtpSignUp::~OtpSignUp() = default;

QWidget* OtpSignUp::build()
{
    m_otpBloc = &tk::read<OtpAuthenticationBloc>(this);
    m_listener = std::make_unique<tk::BlocListener<OtpAuthenticationState>>(
        *m_otpBloc, [this](const OtpAuthenticationState& state) {
            if (std::holds_alternative<UserRegistered>(state)) {
                if (!std::exchange(m_leaving, true))
                    tk::detach(openAfterLogin(this));
            } else if (const auto* error = std::get_if<OtpAuthenticationError>(&state)) {
                UIHelper::showMessage(this, error->message);
            }
        });

    const FlavorConfig& config = FlavorConfig::instance();
    auto* content = new QWidget;
    auto* column = loginColumn(content);
    column->setSpacing(kSignUpGap);
    if (!config.hideToolbarFromLoginAndRegistration.value_or(false))
        column->addWidget(new GoBack);
    if (config.registrationPageHeader)
        column->addWidget((*config.registrationPageHeader)());
    const bool hideLabels = !config.showInputFieldLabelOnRegistrationScreen.value_or(false);
    column->addWidget(boundField({.label = QStringLiteral("Name"),
                                  .hideLabel = hideLabels,
                                  .hintText = QStringLiteral("Enter Name"),
                                  .keyboardType = KeyboardType::name},
                                 m_values.name, QStringLiteral("signUpNameField")));
    column->addWidget(boundField({.label = QStringLiteral("Phone Number"),
                                  .hideLabel = hideLabels,
                                  .hintText = QStringLiteral("Enter Phone Number"),
                                  .keyboardType = KeyboardType::phone,
                                  .enabled = !m_phoneLocked},
                                 m_values.phone, QStringLiteral("signUpPhoneField")));
    column->addWidget(boundField({.label = QStringLiteral("Email"),
                                  .hideLabel = hideLabels,
                                  .hintText = QStringLiteral("Enter Email"),
                                  .keyboardType = KeyboardType::emailAddress,
                                  .enabled = !m_emailLocked},
                                 m_values.email, QStringLiteral("signUpEmailField")));
    if (config.passwordInRegistration.value_or(false))
        column->addWidget(boundField({.label = QStringLiteral("Password"),
                                      .hideLabel = hideLabels,
                                      .hintText = QStringLiteral("Enter Password")},
                                     m_values.password, QStringLiteral("signUpPasswordField")));
    if (!DefaultConfig::inReviewMode() && config.showStateInRegistration.value_or(false)) {
        column->addWidget(new Label({.label = QStringLiteral("Select State")}));
        auto* states = new QComboBox;
        states->setObjectName(QStringLiteral("signUpStateField"));
        states->addItems(registrationStates());
        states->setCurrentText(m_values.state);
        connect(states, &QComboBox::textActivated, this,
                [this](const QString& state) { tk::guarded([&] { chooseState(state); }); });
        column->addWidget(states);
    }

    // Free-text extra fields, none of them in list mode, so no choice feeds
    // the next one. This flavor gives none of them a label, so none shows.
    for (std::string::size_type i = 0; i < m_values.info.size(); ++i)
        column->addWidget(new AdditionalRegistrationFieldWidget({.controller = &m_values.info[i]}));

    if (config.termsAndConditionsInRegistration.value_or(false))
        column->addWidget(termsRow([this](bool checked) { m_isChecked = checked; }));
    if (config.additionalTermsAndConditionCheckBoxOnSignUpScreen)
        column->addWidget((*config.additionalTermsAndConditionCheckBoxOnSignUpScreen)());
    column->addWidget(whileOtpLoading(*m_otpBloc, [this](bool loading) {
        return loginButtonArea({.title = QStringLiteral("Save"),
                                .style = StyleHelper::loginButtonStyle(),
                                .onPressed = [this] { save(); },
                                .loading = loading,
                                .withSuffix = true});
    }));
    column->addStretch();

    return scrollingLoginPage(content);
}

void OtpSignUp::chooseState(const QString& state)
{
    m_values.state = state;
    m_values.district.clear();
}

void OtpSignUp::save()
{
    UIHelper::hideKeyboard();
    if (!m_isChecked) {
        UIHelper::showMessage(this, QStringLiteral("Agree the Terms and Conditions to proceed."));
        return;
    }
    if (const std::optional<QString> problem = otpSignUpProblem(m_values, DefaultConfig::inReviewMode())) {
        UIHelper::showMessage(this, *problem);
        return;
    }
    m_otpBloc->add(RegisterUserThroughOtp{.fields = otpSignUpFields(m_values, LocalRepo().getUserId())});
}
