/*
 * Maps the login answer to and from JSON, leaving the user record to SignInData.
 */
#include "app/models/accounts/sign_in_response.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

SignInResponse SignInResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // A null "data" gives no user, but an incomplete one throws, and the status and message are
    // lost with it.
    return {.status = read.integer("status"),
            .message = read.text("message"),
            .data = read.optRecord("data", &SignInData::fromJson)};
}

tk::Json SignInResponse::toJson() const
{
    return {{"status", status}, {"message", message}, {"data", jsonOrNull(data)}};
}
