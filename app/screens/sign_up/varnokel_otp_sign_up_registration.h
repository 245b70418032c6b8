#pragma once

#include "app/screens/sign_up/sign_up_form.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <memory>

class AdditionalRegistrationFieldWidget;
class LocationLists;
class OtpAuthenticationBloc;

// The client family's registration form after a code sign-in: name, phone,
// e-mail and password, then program, college year, country, state, city,
// college and batch, the location fields a chain of lists (a country offers
// its states, a state its cities, a city its colleges). Sent with
// RegisterUserThroughOtp; success opens Home as the only page.
class VarnokelOtpSignUpRegistration final : public tk::Screen {
    Q_OBJECT

public:
    explicit VarnokelOtpSignUpRegistration(QString emailOrPhone, QWidget* parent = nullptr);
    ~VarnokelOtpSignUpRegistration() override;
    Q_DISABLE_COPY_MOVE(VarnokelOtpSignUpRegistration)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void buildStatesList();
    void buildCitiesList();
    void buildCollegesList();
    void registerUser();

    ClientRegistrationValues m_values;
    bool m_emailFixed = false;
    bool m_phoneFixed = false;
    bool m_termsAccepted = false;
    // No source fills the location data; the form starts with none.
    std::unique_ptr<LocationLists> m_locations;
    QPointer<AdditionalRegistrationFieldWidget> m_stateField;
    QPointer<AdditionalRegistrationFieldWidget> m_cityField;
    QPointer<AdditionalRegistrationFieldWidget> m_collegeField;
    OtpAuthenticationBloc* m_otpBloc = nullptr;
    std::unique_ptr<QObject> m_listener;
};
