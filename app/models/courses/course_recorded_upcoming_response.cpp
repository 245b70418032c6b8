/*
 * Reads and writes the reply around CourseRecordedUpcomingData. Unlike in
 * CourseLiveUpcomingResponse, msg goes through text rather than optText, so a null or absent msg
 * throws here, and toJson can write it without jsonOrNull.
 */
#include "app/models/courses/course_recorded_upcoming_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseRecordedUpcomingResponse CourseRecordedUpcomingResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"),
            .msg = read.text("msg"),
            .data = read.record("data", &CourseRecordedUpcomingData::fromJson),
            .message = read.text("message"),
            .total = read.integer("total")};
}

tk::Json CourseRecordedUpcomingResponse::toJson() const
{
    return {{"status", status}, {"msg", msg}, {"data", data.toJson()}, {"message", message}, {"total", total}};
}
