/*
 * Reads the doubt list's answer and writes it back, leaving each doubt to DoubtData's own
 * conversion.
 */
#include "app/models/community/doubt_response.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

DoubtResponse DoubtResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    DoubtResponse response{.status = read.integer("status"),
                           .data = read.records("data", &DoubtData::fromJson),
                           .message = read.text("message")};
    // Set after the rest because the fallback copies the message already read: without "msg", a
    // "message" of "ok" gives "ok" in both members.
    response.msg = read.optText("msg").value_or(response.message);
    return response;
}

tk::Json DoubtResponse::toJson() const
{
    return {{"status", status}, {"msg", msg}, {"data", jsonList(data, &DoubtData::toJson)}, {"message", message}};
}
