/*
 * Reads and writes the reply envelope, delegating its data object to CourseLiveUpcomingData. The
 * braced initialisers run in written order, so with both status and total malformed the error
 * names status. An absent msg is written back as null.
 */
#include "app/models/courses/course_live_upcoming_response.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseLiveUpcomingResponse CourseLiveUpcomingResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"),
            .msg = read.optText("msg"),
            .data = read.record("data", &CourseLiveUpcomingData::fromJson),
            .message = read.text("message"),
            .total = read.integer("total")};
}

tk::Json CourseLiveUpcomingResponse::toJson() const
{
    return {
        {"status", status}, {"msg", jsonOrNull(msg)}, {"data", data.toJson()}, {"message", message}, {"total", total}};
}
