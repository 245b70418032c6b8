/*
 * Converts the bonus course and its items to and from JSON.
 */
#include "app/models/video/bonus_episodes.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

BonusEpisodes BonusEpisodes::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The cache holds what toJson writes, so these keys must match the ones there; renaming one
    // would make entries already cached fail to read.
    return {.allCourses = read.record("allCourses", &AllCourseData::fromJson),
            .courseRecords = read.records("courseRecords", &CourseRecordData::fromJson)};
}

tk::Json BonusEpisodes::toJson() const
{
    return {{"allCourses", allCourses.toJson()}, {"courseRecords", jsonList(courseRecords, &CourseRecordData::toJson)}};
}
