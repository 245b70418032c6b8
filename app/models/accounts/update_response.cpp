/*
 * Maps the profile update's answer to and from JSON; a null or absent "data" is refused even when
 * the status is 200.
 */
#include "app/models/accounts/update_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

UpdateResponse UpdateResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"), .message = read.text("message"), .data = read.text("data")};
}

tk::Json UpdateResponse::toJson() const
{
    return {{"status", status}, {"message", message}, {"data", data}};
}
