/*
 * Builds the signed-in user from either a sign-in answer or a verified OTP user. The OTP path goes
 * by way of JSON, so fromJson alone decides which members are required. toJson writes the same
 * keys, so a stored record can be read again.
 */
#include "app/models/accounts/sign_in_data.h"

#include "app/models/accounts/otp_sign_in_user_model.h"
#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

namespace {

// Answers without the key mean no picture (""); an explicit null is kept.
std::optional<QString> photoOf(const tk::StrictReader& read)
{
    // optText gives the same empty result for an absent key and a null one, so presence is tested
    // first.
    if (!read.json().contains("photo")) {
        return QString();
    }
    return read.optText("photo");
}

} // namespace

SignInData SignInData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Initialisers run in the order written, so with several bad members the first one listed is
    // the one reported.
    return {.userid = read.text("userid"),
            .token = read.text("token"),
            .email = read.text("email"),
            .phone = read.text("phone"),
            .photo = photoOf(read),
            .name = read.text("name"),
            .username = read.text("username"),
            .state = read.optText("state"),
            .appCategory = read.text("app_category"),
            .isTester = read.boolean("is_tester"),
            .reportUrl = read.optText("report_url"),
            .info1 = read.optText("info_1"),
            .cd = read.optText("cd")};
}

// A numeric "userid" is refused here, although the OTP record itself accepted it.
SignInData SignInData::fromOtpUser(const OtpSignInUserModel& user)
{
    // The OTP record writes no "photo" and fromJson ignores "is_blank".
    return fromJson(user.toJson());
}

tk::Json SignInData::toJson() const
{
    // An empty photo goes out as "" and a null one as null, so the difference survives storing.
    return {{"userid", userid},
            {"token", token},
            {"email", email},
            {"phone", phone},
            {"photo", jsonOrNull(photo)},
            {"name", name},
            {"username", username},
            {"state", jsonOrNull(state)},
            {"app_category", appCategory},
            {"is_tester", isTester},
            {"report_url", jsonOrNull(reportUrl)},
            {"info_1", jsonOrNull(info1)},
            {"cd", jsonOrNull(cd)}};
}
