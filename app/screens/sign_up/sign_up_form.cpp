#include "app/screens/sign_up/sign_up_form.h"

#include "app/helpers/form_validator.h"
#include "app/helpers/ui_helper_noe.h"
#include "toolkit/json/json.h"

namespace {

constexpr qsizetype kMinimumPasswordLength = 6;

// A password of only blanks counts as none, whatever its length.
bool passwordTooShort(const QString& password)
{
    return UIHelper::isStringNOE(password) || password.size() < kMinimumPasswordLength;
}

void addUnlessBlank(tk::Json& fields, const char* key, const QString& value)
{
    if (!UIHelper::isStringNOE(value))
        fields[key] = value;
}

tk::Json commonFields(const QString& userId, const QString& name, const QString& phone, const QString& state,
                      const QString& email, const QString& password)
{
    tk::Json fields = tk::Json::object();
    fields["userid"] = userId;
    fields["name"] = name;
    fields["phone"] = phone;
    fields["state"] = state;
    fields["email"] = email;
    fields["password"] = password;
    return fields;
}

} // namespace

const QStringList& registrationStates()
{
    static const QStringList states = {
        QString::fromLatin1(kNoStateChosen),
        QStringLiteral("International"),
        QStringLiteral("Andaman and Nicobar Islands"),
        QStringLiteral("Andhra Pradesh"),
        QStringLiteral("Arunachal Pradesh"),
        QStringLiteral("Assam"),
        QStringLiteral("Bihar"),
        QStringLiteral("Chandigarh"),
        QStringLiteral("Chhattisgarh"),
        QStringLiteral("Dadra and Nagar Haveli"),
        QStringLiteral("Daman and Diu"),
        QStringLiteral("Delhi"),
        QStringLiteral("Goa"),
        QStringLiteral("Gujarat"),
        QStringLiteral("Haryana"),
        QStringLiteral("Himachal Pradesh"),
        QStringLiteral("Jammu and Kashmir"),
        QStringLiteral("Jharkhand"),
        QStringLiteral("Karnataka"),
        QStringLiteral("Kerala"),
        QStringLiteral("Lakshadweep"),
        QStringLiteral("Madhya Pradesh"),
        QStringLiteral("Maharashtra"),
        QStringLiteral("Manipur"),
        QStringLiteral("Meghalaya"),
        QStringLiteral("Mizoram"),
        QStringLiteral("Nagaland"),
        QStringLiteral("Odisha"),
        QStringLiteral("Pondicherry"),
        QStringLiteral("Punjab"),
        QStringLiteral("Rajasthan"),
        QStringLiteral("Sikkim"),
        QStringLiteral("Tamil Nadu"),
        QStringLiteral("Telangana"),
        QStringLiteral("Tripura"),
        QStringLiteral("Uttar Pradesh"),
        QStringLiteral("Uttarakhand"),
        QStringLiteral("West Bengal"),
    };
    return states;
}

bool placeIdentifier(QString identifier, QString& email, QString& phone)
{
    const bool isEmail = FormValidator::isEmailValid(identifier);
    (isEmail ? email : phone) = std::move(identifier);
    return isEmail;
}

std::optional<QString> otpSignUpProblem(const OtpSignUpValues& values, bool reviewMode)
{
    if (!FormValidator::isNameValid(values.name))
        return QStringLiteral("Invalid Name");
    if (!FormValidator::isEmailValid(values.email))
        return QStringLiteral("Invalid Email Address");
    if (passwordTooShort(values.password))
        return QStringLiteral("Password must be at least 6 letter");
    if (values.state == QLatin1StringView(kNoStateChosen) && !reviewMode)
        return QStringLiteral("Invalid State");
    return std::nullopt;
}

tk::Json otpSignUpFields(const OtpSignUpValues& values, const QString& userId)
{
    tk::Json fields = commonFields(userId, values.name, values.phone, values.state, values.email, values.password);
    fields["district"] = values.district;
    for (std::size_t i = 0; i < values.info.size(); ++i)
        addUnlessBlank(fields, ("info_" + std::to_string(i + 1)).c_str(), values.info[i]);
    return fields;
}

std::optional<QString> clientRegistrationProblem(const ClientRegistrationValues& values)
{
    if (!FormValidator::isNameValid(values.name))
        return QStringLiteral("Invalid Name");
    if (!FormValidator::isPhoneValid(values.phone))
        return QStringLiteral("Invalid Phone Number");
    if (!FormValidator::isEmailValid(values.email))
        return QStringLiteral("Invalid Email Address");
    if (UIHelper::isStringNOE(values.country))
        return QStringLiteral("Please select a country");
    if (UIHelper::isStringNOE(values.state))
        return QStringLiteral("Please select a state");
    if (UIHelper::isStringNOE(values.city))
        return QStringLiteral("Please select a city");
    if (passwordTooShort(values.password))
        return QStringLiteral("Password must be at least 6 letter");
    return std::nullopt;
}

tk::Json clientRegistrationFields(const ClientRegistrationValues& values, const QString& userId)
{
    tk::Json fields = commonFields(userId, values.name, values.phone, values.state, values.email, values.password);
    addUnlessBlank(fields, "district", values.city);
    addUnlessBlank(fields, "info_1", values.program);
    addUnlessBlank(fields, "info_2", values.collegeYear);
    addUnlessBlank(fields, "info_3", values.country);
    addUnlessBlank(fields, "info_4", values.college);
    addUnlessBlank(fields, "info_5", values.batch);
    return fields;
}
