/*
 * Reads and writes the three required members of the PIN-code answer; a refusal such as status 404
 * parses normally, since only the kinds are checked.
 */
#include "app/models/library/verify_pin_code_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

VerifyPinCodeResponse VerifyPinCodeResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"), .message = read.text("message"), .data = read.text("data")};
}

tk::Json VerifyPinCodeResponse::toJson() const
{
    return {{"status", status}, {"message", message}, {"data", data}};
}
