/*
 * Pairs a course's upcoming classes with its recorded items in both directions. Each list has its
 * own element type and converter, and upcoming is read first, so its error is the one reported
 * when both are malformed.
 */
#include "app/models/courses/course_recorded_upcoming_data.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseRecordedUpcomingData CourseRecordedUpcomingData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.upcoming = read.records("upcoming", &CourseLiveData::fromJson),
            .recorded = read.records("recorded", &CourseRecordData::fromJson)};
}

tk::Json CourseRecordedUpcomingData::toJson() const
{
    return {{"upcoming", jsonList(upcoming, &CourseLiveData::toJson)},
            {"recorded", jsonList(recorded, &CourseRecordData::toJson)}};
}
