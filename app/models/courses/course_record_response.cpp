/*
 * Reads a reply whose data is a list of content items and writes it back.
 * CourseRecordData::fromJson parses each element, so one bad item rejects the entire reply.
 * Written items lack is_purchased, so that flag does not survive a round trip.
 */
#include "app/models/courses/course_record_response.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseRecordResponse CourseRecordResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"),
            .msg = read.optText("msg"),
            .data = read.records("data", &CourseRecordData::fromJson),
            .message = read.text("message"),
            .total = read.integer("total")};
}

tk::Json CourseRecordResponse::toJson() const
{
    return {{"status", status},
            {"msg", jsonOrNull(msg)},
            {"data", jsonList(data, &CourseRecordData::toJson)},
            {"message", message},
            {"total", total}};
}
