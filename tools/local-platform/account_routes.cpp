/*
 * Answers the account endpoints from one JSON account held in memory and two maps of users made by
 * code sign-in. answer() picks the handler by endpoint. A right code for an unknown e-mail or
 * phone makes a provisional user, and saving the sign-up form moves that user to m_signedUp, where
 * later code sign-ins and the existing-user check find it. Password and profile changes are
 * written into m_account, so later answers show them. Users leave a sign-in through
 * withNewToken(), which gives them their token.
 */
#include "tools/local-platform/account_routes.h"

#include "tools/local-platform/replies.h"

#include "config/build_settings.h"

namespace platform_demo {
namespace {

using ts::FakeReply;
using ts::RecordedRequest;

// Form field or query field: the app sends logins as forms and checks as
// queries.
QString fieldOf(const RecordedRequest& request, QStringView name)
{
    // A form field that is present wins even when it is empty, since value_or() falls back only on
    // an absent one. A name found in neither place reads as empty.
    return request.formValue(name).value_or(request.queryValue(name).value_or(QString())).trimmed();
}

FakeReply envelope(int status, const char* message, tk::Json data = nullptr)
{
    return FakeReply::json({{"status", status}, {"message", message}, {"data", std::move(data)}}, status);
}

// A refusal the app reads from the body: the status is in the body too. Not
// 401, which the app takes for an expired session.
FakeReply refusal(const char* message)
{
    return envelope(400, message);
}

// A user as the code sign-in answers it, known by nothing but the e-mail
// address or phone number the code went to; its token is given at sign-in.
tk::Json codeSignInUser(const std::string& userId, const QString& identifier)
{
    tk::Json user = {{"userid", userId},
                     {"token", ""},
                     {"email", ""},
                     {"phone", ""},
                     {"name", ""},
                     {"username", "user" + userId},
                     {"is_blank", true},
                     {"state", nullptr},
                     {"app_category", ""},
                     {"is_tester", false},
                     {"report_url", nullptr},
                     {"info_1", nullptr},
                     {"cd", nullptr}};
    user[identifier.contains(QLatin1Char('@')) ? "email" : "phone"] = identifier.toStdString();
    return user;
}

} // namespace

AccountRoutes::AccountRoutes(tk::Json account) : m_account(std::move(account))
{
    // value() throws on JSON that is not an object, so anything else becomes an empty account,
    // which isDemo() matches to no login.
    if (!m_account.is_object())
        m_account = tk::Json::object();
}

bool AccountRoutes::isKnown(const QString& emailOrPhone) const
{
    return isDemo(emailOrPhone) || m_signedUp.contains(emailOrPhone.trimmed().toStdString());
}

bool AccountRoutes::isDemo(const QString& emailOrPhone) const
{
    const std::string login = emailOrPhone.trimmed().toStdString();
    // A missing e-mail or phone in the account reads as an empty string, so without the first test
    // an empty login would match it.
    return !login.empty() &&
           (login == m_account.value("email", std::string()) || login == m_account.value("phone", std::string()));
}

tk::Json AccountRoutes::signedInUser() const
{
    return withNewToken(m_account.value("user", tk::Json::object()));
}

// Works on its own copy, so the token goes into the answer and the stored user stays as it was. A
// user without a "userid" gets a token issued for the empty id.
tk::Json AccountRoutes::withNewToken(tk::Json user) const
{
    user["token"] = m_sessionTokens.issue(QString::fromStdString(user.value("userid", std::string())));
    return user;
}

bool AccountRoutes::isTokenOf(const QString& userId, const QString& token) const
{
    return m_sessionTokens.isTokenOf(userId, token);
}

std::optional<FakeReply> AccountRoutes::answer(const QString& endpoint, const RecordedRequest& request)
{
    if (endpoint == u"post/userLogin")
        return userLogin(request);
    if (endpoint == u"get/check_user_exist")
        return envelope(200, "", isKnown(fieldOf(request, u"email_or_phone")));
    // No code is stored here: the later checks compare what was typed with kDemoCode.
    if (endpoint == u"get/sendotp" || endpoint == u"get/sendotpv2")
        return envelope(200, "OTP sent");
    if (endpoint == u"post/resend_otp_with_call")
        return envelope(200, "OTP sent again");
    if (endpoint == u"get/otpverify")
        return verifyCode(request);
    if (endpoint == u"get/checkemailforresetpassword") {
        // Asks isDemo() and not isKnown(), because accounts signed up by code hold no password to
        // reset.
        if (!isDemo(fieldOf(request, u"useremail")))
            return refusal("No account found for this email or phone number");
        return envelope(200, "OTP sent to your registered email and phone number");
    }
    if (endpoint == u"post/changepasswordwithotpv3")
        return changePassword(request);
    if (endpoint == u"post/update_profile")
        return completeSignUp(request);
    if (endpoint == u"post/update_profilev3")
        return updateProfile(request);
    if (endpoint == u"get/otpverifywithoutuser") {
        if (fieldOf(request, u"otp") != QLatin1StringView(kDemoCode))
            return refusal("Invalid OTP");
        return envelope(200, "OTP verified");
    }
    if (endpoint == u"get/get_user_dt")
        return profile(request);
    if (endpoint == u"post/disableUserAccount")
        return envelope(200, "Account disabled");
    return std::nullopt;
}

FakeReply AccountRoutes::userLogin(const RecordedRequest& request) const
{
    // The e-mail wins when both are sent; the phone counts only when the e-mail is missing or
    // blank.
    const QString login =
        fieldOf(request, u"email").isEmpty() ? fieldOf(request, u"phone") : fieldOf(request, u"email");
    // Read without fieldOf(), so spaces around the password count and a query field is ignored.
    const QString password = request.formValue(u"password").value_or(QString());
    if (login == QString::fromUtf8(settings::kReviewEmail) &&
        password == QString::fromUtf8(settings::kReviewPassword)) {
        // A copy of the demo user: fields not overwritten below keep the demo student's values,
        // and m_account is unchanged.
        tk::Json reviewer = m_account.value("user", tk::Json::object());
        // Lies below the first value of m_nextUserId, 58300, so no provisional user can get the
        // same id.
        reviewer["userid"] = "58250";
        reviewer["email"] = settings::kReviewEmail;
        reviewer["name"] = "Guest";
        reviewer["username"] = "guest";
        return FakeReply::json({{"status", 200}, {"message", "Login successful"}, {"data", withNewToken(reviewer)}});
    }
    // Compares with the password m_account holds now, so after changePassword() the old one is
    // refused.
    const bool known = isDemo(login) && password.toStdString() == m_account.value("password", std::string());
    if (!known)
        return refusal("Invalid email or password");
    return FakeReply::json({{"status", 200}, {"message", "Login successful"}, {"data", signedInUser()}});
}

// Both the code sign-in (with auth_type) and the reset's code check (without).
FakeReply AccountRoutes::verifyCode(const RecordedRequest& request)
{
    const bool accepted = fieldOf(request, u"otp") == QLatin1StringView(kDemoCode);
    const QString authType = fieldOf(request, u"auth_type");
    const QString typed = fieldOf(request, u"useremail");
    if (authType.isEmpty()) {
        if (!accepted || !isDemo(typed))
            return refusal("Invalid OTP");
        return envelope(200, "OTP verified");
    }
    // Carries a "user" member beside "data", as the accepted answer below does, so envelope() does
    // not fit.
    if (!accepted)
        return FakeReply::json({{"status", 400}, {"message", "Invalid OTP"}, {"data", nullptr}, {"user", nullptr}});
    tk::Json user;
    // Looks for the demo student first, then for a completed sign-up; an identifier found in
    // neither gets a new provisional user.
    if (isDemo(typed)) {
        user = signedInUser();
        // Marks the account as complete. A provisional user goes out with true here until
        // completeSignUp() stores it with false.
        user["is_blank"] = false;
    } else if (const auto signedUp = m_signedUp.find(typed.toStdString()); signedUp != m_signedUp.end()) {
        user = withNewToken(signedUp->second);
    } else {
        user = provisionalUser(typed);
    }
    return FakeReply::json({{"status", 200}, {"message", "OTP verified"}, {"data", nullptr}, {"user", user}});
}

// A new account: it has no name until the sign-up form is saved.
tk::Json AccountRoutes::provisionalUser(const QString& identifier)
{
    // Each accepted code for an identifier not signed up yet takes a new id: two in a row give
    // 58300 and 58301, and both stay in m_provisional until completed.
    const std::string userId = std::to_string(m_nextUserId++);
    m_provisional[userId] = identifier.toStdString();
    return withNewToken(codeSignInUser(userId, identifier));
}

// The sign-up form's "Save" (and any profile update): a provisional user
// becomes an account the later checks know, with the name, e-mail, phone and
// state sent.
FakeReply AccountRoutes::completeSignUp(const RecordedRequest& request)
{
    const auto provisional = m_provisional.find(fieldOf(request, u"userid").toStdString());
    // Any user who is not provisional, the demo student included, is told the update worked and
    // nothing is stored.
    if (provisional == m_provisional.end())
        return envelope(200, "Profile updated");
    // Checked before anything changes, so a refused save leaves the user provisional and the form
    // can be sent again.
    if (fieldOf(request, u"name").isEmpty())
        return refusal("Name is required");
    tk::Json user = codeSignInUser(provisional->first, QString::fromStdString(provisional->second));
    user["is_blank"] = false;
    // Empty fields are skipped so that the identifier survives: after a sign-up by phone, a form
    // with only a name and an e-mail keeps that phone number.
    for (const char* key : {"name", "email", "phone", "state"}) {
        const QString value = fieldOf(request, QString::fromLatin1(key));
        if (!value.isEmpty())
            user[key] = value.toStdString();
    }
    // The key is the identifier the code went to, even if the form sent another e-mail or phone,
    // because verifyCode() and isKnown() look it up by what was typed at sign-in.
    m_signedUp[provisional->second] = user;
    // Comes last, as the lines above still read through this iterator. A second save with the same
    // id then takes the early return.
    m_provisional.erase(provisional);
    return envelope(200, "Profile updated");
}

// The profile form, the phone change and the Aadhaar upload: the demo
// student's name, phone and Aadhaar image change for the run.
FakeReply AccountRoutes::updateProfile(const RecordedRequest& request)
{
    tk::Json& user = m_account["user"];
    if (!user.is_object() || fieldOf(request, u"userid").toStdString() != user.value("userid", std::string()))
        return refusal("No such user");
    const QString name = fieldOf(request, u"name");
    if (name.isEmpty())
        return refusal("Name is required");
    tk::Json& profile = m_account["profile"];
    for (const char* key : {"name", "phone"}) {
        const std::string value = fieldOf(request, QString::fromLatin1(key)).toStdString();
        // Written to both places because sign-ins answer with "user" and the profile request
        // answers with "profile".
        user[key] = value;
        profile[key] = value;
    }
    // An update without an image keeps the one already there.
    if (const QString aadhaar = fieldOf(request, u"aadhar_image_url"); !aadhaar.isEmpty())
        profile["aadhar_image"] = aadhaar.toStdString();
    return FakeReply::json({{"status", 200}, {"message", "Profile updated"}, {"data", "Profile updated"}});
}

FakeReply AccountRoutes::changePassword(const RecordedRequest& request)
{
    const QString newPassword = request.formValue(u"newpassword").value_or(QString());
    // An unknown account, a wrong code and an empty new password all get this same answer.
    if (!isDemo(fieldOf(request, u"useremail")) || fieldOf(request, u"otp") != QLatin1StringView(kDemoCode) ||
        newPassword.isEmpty())
        return refusal("Invalid OTP");
    m_account["password"] = newPassword.toStdString();
    return envelope(200, "Password changed");
}

FakeReply AccountRoutes::profile(const RecordedRequest& request) const
{
    const tk::Json user = m_account.value("user", tk::Json::object());
    // Another user's id is no error: "data" is a list either way, empty here and with one profile
    // below.
    if (fieldOf(request, u"userid").toStdString() != user.value("userid", std::string()))
        return envelope(200, "No user", tk::Json::array());
    return envelope(200, "", tk::Json::array({m_account.value("profile", tk::Json::object())}));
}

} // namespace platform_demo
