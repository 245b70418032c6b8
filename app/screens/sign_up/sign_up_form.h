#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the two code sign-up forms check and send. Values are taken as typed;
// a check's message is the one the form shows, and a form sends nothing
// while a check fails.

// The state drop-down's entries, "State" (nothing chosen) first.
[[nodiscard]] const QStringList& registrationStates();
inline constexpr const char* kNoStateChosen = "State";

// Puts the identifier the code went to into `email` when it is an e-mail
// address, else into `phone`; true for an e-mail address. The form locks the
// field it filled.
bool placeIdentifier(QString identifier, QString& email, QString& phone);

// The ordinary code sign-up form.
struct OtpSignUpValues {
    QString name;
    QString phone;
    QString email;
    QString password;
    QString state = QString::fromLatin1(kNoStateChosen);
    QString district;
    // info_1 to info_5.
    std::array<QString, 5> info;
};

// The first failing check's message, in the form's order; the phone number
// is not checked, and in review mode no state needs choosing.
[[nodiscard]] std::optional<QString> otpSignUpProblem(const OtpSignUpValues& values, bool reviewMode);
// The request's fields in their order: userid, name, phone, state, email,
// password, district, then each info_N that is not blank.
[[nodiscard]] tk::Json otpSignUpFields(const OtpSignUpValues& values, const QString& userId);

// The client registration form.
struct ClientRegistrationValues {
    QString name;
    QString phone;
    QString email;
    QString password;
    QString program;
    QString collegeYear;
    QString country;
    QString state;
    QString city;
    QString college;
    QString batch;
};

[[nodiscard]] std::optional<QString> clientRegistrationProblem(const ClientRegistrationValues& values);
// userid, name, phone, state, email, password always; then, each only when
// not blank: district (the city), info_1 (program), info_2 (college year),
// info_3 (country), info_4 (college), info_5 (batch).
[[nodiscard]] tk::Json clientRegistrationFields(const ClientRegistrationValues& values, const QString& userId);
