/*
 * Turns the two lists of a course's live classes into a record and back, handing each element to
 * CourseLiveData; one invalid class makes the whole parse throw, leaving no partial record.
 */
#include "app/models/courses/course_live_upcoming_data.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseLiveUpcomingData CourseLiveUpcomingData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.upcoming = read.records("upcoming", &CourseLiveData::fromJson),
            .live = read.records("live", &CourseLiveData::fromJson)};
}

tk::Json CourseLiveUpcomingData::toJson() const
{
    return {{"upcoming", jsonList(upcoming, &CourseLiveData::toJson)},
            {"live", jsonList(live, &CourseLiveData::toJson)}};
}
