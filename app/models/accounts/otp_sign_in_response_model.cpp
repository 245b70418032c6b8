/*
 * Converts the OTP answer between JSON and a record, checking only the two nested records on
 * reading.
 */
#include "app/models/accounts/otp_sign_in_response_model.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/strict_reader.h"

OtpSignInResponseModel OtpSignInResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // A status sent as the text "200" stays a text here and is not turned into the number.
    return {.status = read.raw("status"),
            .message = read.raw("message"),
            .data = read.raw("data"),
            .user = read.optRecord("user", &OtpSignInUserModel::fromJson),
            .app = read.optRecord("app", &HalvorineData::fromJson)};
}

tk::Json OtpSignInResponseModel::toJson() const
{
    return {
        {"status", status}, {"message", message}, {"data", data}, {"user", jsonOrNull(user)}, {"app", jsonOrNull(app)}};
}
