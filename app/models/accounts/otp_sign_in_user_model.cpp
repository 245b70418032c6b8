/*
 * Carries the user part of the OTP answer through with little checking: ten members stay raw JSON
 * and three are read as optional texts. toJson gives the record that SignInData::fromOtpUser
 * passes to its own strict reader, where wrong kinds come to light.
 */
#include "app/models/accounts/otp_sign_in_user_model.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/strict_reader.h"

OtpSignInUserModel OtpSignInUserModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.userid = read.raw("userid"),
            .token = read.raw("token"),
            .email = read.raw("email"),
            .phone = read.raw("phone"),
            .name = read.raw("name"),
            .username = read.raw("username"),
            .isBlank = read.raw("is_blank"),
            .state = read.raw("state"),
            .appCategory = read.raw("app_category"),
            .isTester = read.raw("is_tester"),
            .reportUrl = read.optText("report_url"),
            .info1 = read.optText("info_1"),
            .cd = read.optText("cd")};
}

tk::Json OtpSignInUserModel::toJson() const
{
    // The keys must match those SignInData::fromJson reads. A raw member that was absent goes out
    // as null, which is refused there for a required one such as "token".
    return {{"userid", userid},
            {"token", token},
            {"email", email},
            {"phone", phone},
            {"name", name},
            {"username", username},
            {"is_blank", isBlank},
            {"state", state},
            {"app_category", appCategory},
            {"is_tester", isTester},
            {"report_url", jsonOrNull(reportUrl)},
            {"info_1", jsonOrNull(info1)},
            {"cd", jsonOrNull(cd)}};
}
