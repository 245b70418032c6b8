#include "app/screens/sign_up/varnokel_otp_sign_up_registration.h"

#include "app/blocs/otp_authentication/otp_authentication_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_input.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/login/login_page.h"
#include "app/screens/sign_up/bound_field.h"
#include "app/screens/sign_up/location_lists.h"
#include "app/screens/sign_up/terms_row.h"
#include "app/storage/local_repo.h"
#include "app/ui/additional_registration_field_widget.h"
#include "app/ui/go_back.h"
#include "app/ui/loading.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/json/json.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kRegistrationGap = 10;
constexpr int kPhoneLength = 10;
constexpr double kRegistrationTitleSize = 22;
constexpr tk::Color kRegistrationTitleColor{0xFF000000};
constexpr MaterialIcon kPersonIcon{0xE7FD};
constexpr MaterialIcon kPhoneIcon{0xE0CD};
constexpr MaterialIcon kEmailIcon{0xE0BE};

} // namespace

VarnokelOtpSignUpRegistration::VarnokelOtpSignUpRegistration(QString emailOrPhone, QWidget* parent)
    : tk::Screen(parent), m_locations(std::make_unique<LocationLists>(tk::Json::object()))
{
    setObjectName(QStringLiteral("VarnokelOtpSignUpRegistration"));
    m_emailFixed = placeIdentifier(std::move(emailOrPhone), m_values.email, m_values.phone);
    m_phoneFixed = !m_emailFixed;
}

VarnokelOtpSignUpRegistration::~VarnokelOtpSignUpRegistration() = default;

QWidget* VarnokelOtpSignUpRegistration::build()
{
    m_otpBloc = &tk::read<OtpAuthenticationBloc>(this);
    m_listener = std::make_unique<tk::BlocListener<OtpAuthenticationState>>(
        *m_otpBloc, [this](const OtpAuthenticationState& state) {
            if (std::holds_alternative<UserRegistered>(state))
                moveTo(this, ScreenFactories::shared().make({ScreenId::Home, {}}), {.clearRoute = true});
            else if (const auto* error = std::get_if<OtpAuthenticationError>(&state))
                UIHelper::showMessage(this, error->message);
        });

    auto* content = new QWidget;
    auto* column = loginColumn(content);
    column->setSpacing(kRegistrationGap);
    column->addWidget(new GoBack);
    auto* title = new QLabel(QStringLiteral("Register Account"));
    applyTextStyle(title, {.color = kRegistrationTitleColor, .fontSize = kRegistrationTitleSize, .fontWeight = 700});
    column->addWidget(title);
    column->addWidget(boundField({.icon = kPersonIcon,
                                  .label = QStringLiteral("Name"),
                                  .hintText = QStringLiteral("Enter Full Name"),
                                  .keyboardType = KeyboardType::name},
                                 m_values.name, QStringLiteral("registrationNameField")));
    column->addWidget(boundField({.icon = kPhoneIcon,
                                  .label = QStringLiteral("Phone Number"),
                                  .hintText = QStringLiteral("Enter Phone Number"),
                                  .keyboardType = KeyboardType::phone,
                                  .maxLength = kPhoneLength,
                                  .enabled = !m_phoneFixed},
                                 m_values.phone, QStringLiteral("registrationPhoneField")));
    column->addWidget(boundField({.icon = kEmailIcon,
                                  .label = QStringLiteral("E-Mail Address"),
                                  .hintText = QStringLiteral("Enter E-Mail Address"),
                                  .keyboardType = KeyboardType::emailAddress,
                                  .enabled = !m_emailFixed},
                                 m_values.email, QStringLiteral("registrationEmailField")));
    column->addWidget(boundField({.label = QStringLiteral("Password"), .hintText = QStringLiteral("Enter Password")},
                                 m_values.password, QStringLiteral("registrationPasswordField")));

    // Only State and City carry labels; the other extra fields are not shown.
    column->addWidget(new AdditionalRegistrationFieldWidget({.controller = &m_values.program}));
    column->addWidget(new AdditionalRegistrationFieldWidget({.controller = &m_values.collegeYear}));
    column->addWidget(new AdditionalRegistrationFieldWidget(
        {.controller = &m_values.country, .onChosen = [this](const QString&) { buildStatesList(); }}));
    m_stateField = new AdditionalRegistrationFieldWidget({.label = QStringLiteral("State"),
                                                          .isList = true,
                                                          .controller = &m_values.state,
                                                          .onChosen = [this](const QString&) { buildCitiesList(); }});
    column->addWidget(m_stateField);
    m_cityField = new AdditionalRegistrationFieldWidget({.label = QStringLiteral("City"),
                                                         .isList = true,
                                                         .controller = &m_values.city,
                                                         .onChosen = [this](const QString&) { buildCollegesList(); }});
    column->addWidget(m_cityField);
    m_collegeField = new AdditionalRegistrationFieldWidget({.isList = true, .controller = &m_values.college});
    column->addWidget(m_collegeField);
    column->addWidget(new AdditionalRegistrationFieldWidget({.controller = &m_values.batch}));
    buildStatesList();

    column->addWidget(termsRow([this](bool checked) { m_termsAccepted = checked; }));
    column->addWidget(whileOtpLoading(*m_otpBloc, [this](bool loading) {
        return loginButtonArea({.title = QStringLiteral("Register"),
                                .style = StyleHelper::primaryButtonStyle(),
                                .onPressed = [this] { registerUser(); },
                                .loading = loading});
    }));
    column->addStretch();

    return scrollingLoginPage(content);
}

// A new country: its states are offered, and state, city and college start
// empty.
void VarnokelOtpSignUpRegistration::buildStatesList()
{
    m_values.state.clear();
    m_values.city.clear();
    m_values.college.clear();
    const QStringList states = m_locations->chooseCountry(m_values.country);
    if (m_stateField)
        m_stateField->setOptions(states);
    buildCitiesList();
}

void VarnokelOtpSignUpRegistration::buildCitiesList()
{
    m_values.city.clear();
    m_values.college.clear();
    const QStringList cities = m_locations->chooseState(m_values.state);
    if (m_cityField)
        m_cityField->setOptions(cities);
    buildCollegesList();
}

void VarnokelOtpSignUpRegistration::buildCollegesList()
{
    m_values.college.clear();
    if (m_collegeField)
        m_collegeField->setOptions(m_locations->chooseCity(m_values.city));
}

void VarnokelOtpSignUpRegistration::registerUser()
{
    UIHelper::hideKeyboard();
    if (!m_termsAccepted) {
        UIHelper::showMessage(this, QStringLiteral("Agree the Terms and Conditions to proceed."));
        return;
    }
    if (const std::optional<QString> problem = clientRegistrationProblem(m_values)) {
        UIHelper::showMessage(this, *problem);
        return;
    }
    m_otpBloc->add(RegisterUserThroughOtp{.fields = clientRegistrationFields(m_values, LocalRepo().getUserId())});
}
