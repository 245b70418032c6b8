/*
 * Copies a stream's label and enciphered path between JSON and a value unchanged; hiding and
 * deciphering are left to the code that uses it.
 */
#include "app/models/video/course_recorded_live_stream_link.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseRecordedLiveStreamLink CourseRecordedLiveStreamLink::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.quality = read.text("quality"), .path = read.text("path")};
}

tk::Json CourseRecordedLiveStreamLink::toJson() const
{
    return {{"quality", quality}, {"path", path}};
}
