#include "tools/local-platform/account_routes.h"

#include "tools/local-platform/replies.h"

namespace platform_demo {
namespace {

using ts::FakeReply;
using ts::RecordedRequest;

// Form field or query field: the app sends logins as forms and checks as
// queries.
QString fieldOf(const RecordedRequest& request, QStringView name)
{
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

} // namespace

AccountRoutes::AccountRoutes(tk::Json account) : m_account(std::move(account))
{
    if (!m_account.is_object())
        m_account = tk::Json::object();
}

bool AccountRoutes::isDemo(const QString& emailOrPhone) const
{
    const std::string login = emailOrPhone.trimmed().toStdString();
    return !login.empty() &&
           (login == m_account.value("email", std::string()) || login == m_account.value("phone", std::string()));
}

tk::Json AccountRoutes::signedInUser() const
{
    tk::Json user = m_account.value("user", tk::Json::object());
    user["token"] = randomToken(24).toStdString();
    return user;
}

std::optional<FakeReply> AccountRoutes::answer(const QString& endpoint, const RecordedRequest& request)
{
    if (endpoint == u"post/userLogin")
        return userLogin(request);
    if (endpoint == u"get/check_user_exist")
        return envelope(200, "", isDemo(fieldOf(request, u"email_or_phone")));
    if (endpoint == u"get/sendotp" || endpoint == u"get/sendotpv2")
        return envelope(200, "OTP sent");
    if (endpoint == u"post/resend_otp_with_call")
        return envelope(200, "OTP sent again");
    if (endpoint == u"get/otpverify")
        return verifyCode(request);
    if (endpoint == u"get/checkemailforresetpassword") {
        if (!isDemo(fieldOf(request, u"useremail")))
            return refusal("No account found for this email or phone number");
        return envelope(200, "OTP sent to your registered email and phone number");
    }
    if (endpoint == u"post/changepasswordwithotpv3")
        return changePassword(request);
    if (endpoint == u"post/update_profile")
        return envelope(200, "Profile updated");
    if (endpoint == u"get/get_user_dt")
        return profile(request);
    if (endpoint == u"post/disableUserAccount")
        return envelope(200, "Account disabled");
    return std::nullopt;
}

FakeReply AccountRoutes::userLogin(const RecordedRequest& request) const
{
    const QString login =
        fieldOf(request, u"email").isEmpty() ? fieldOf(request, u"phone") : fieldOf(request, u"email");
    const bool known = isDemo(login) && request.formValue(u"password").value_or(QString()).toStdString() ==
                                            m_account.value("password", std::string());
    if (!known)
        return refusal("Invalid email or password");
    return FakeReply::json({{"status", 200}, {"message", "Login successful"}, {"data", signedInUser()}});
}

// Both the code sign-in (with auth_type) and the reset's code check (without).
FakeReply AccountRoutes::verifyCode(const RecordedRequest& request) const
{
    const bool accepted = fieldOf(request, u"otp") == QLatin1StringView(kDemoCode);
    const QString authType = fieldOf(request, u"auth_type");
    if (authType.isEmpty()) {
        if (!accepted || !isDemo(fieldOf(request, u"useremail")))
            return refusal("Invalid OTP");
        return envelope(200, "OTP verified");
    }
    if (!accepted)
        return FakeReply::json({{"status", 400}, {"message", "Invalid OTP"}, {"data", nullptr}, {"user", nullptr}});
    tk::Json user = signedInUser();
    user["is_blank"] = false;
    if (!isDemo(fieldOf(request, u"useremail"))) {
        // A new account: it has no name until the sign-up form is saved.
        user = {{"userid", "58300"},
                {"token", randomToken(24).toStdString()},
                {"email", ""},
                {"phone", ""},
                {"name", ""},
                {"username", "user58300"},
                {"is_blank", true},
                {"state", nullptr},
                {"app_category", ""},
                {"is_tester", false},
                {"report_url", nullptr},
                {"info_1", nullptr},
                {"cd", nullptr}};
        const QString typed = fieldOf(request, u"useremail");
        user[typed.contains(QLatin1Char('@')) ? "email" : "phone"] = typed.toStdString();
    }
    return FakeReply::json({{"status", 200}, {"message", "OTP verified"}, {"data", nullptr}, {"user", user}});
}

FakeReply AccountRoutes::changePassword(const RecordedRequest& request)
{
    const QString newPassword = request.formValue(u"newpassword").value_or(QString());
    if (!isDemo(fieldOf(request, u"useremail")) || fieldOf(request, u"otp") != QLatin1StringView(kDemoCode) ||
        newPassword.isEmpty())
        return refusal("Invalid OTP");
    m_account["password"] = newPassword.toStdString();
    return envelope(200, "Password changed");
}

FakeReply AccountRoutes::profile(const RecordedRequest& request) const
{
    const tk::Json user = m_account.value("user", tk::Json::object());
    if (fieldOf(request, u"userid").toStdString() != user.value("userid", std::string()))
        return envelope(200, "No user", tk::Json::array());
    return envelope(200, "", tk::Json::array({m_account.value("profile", tk::Json::object())}));
}

} // namespace platform_demo
