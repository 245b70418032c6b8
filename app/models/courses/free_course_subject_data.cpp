/*
 * Converts a subject between JSON and four required texts, with the keys spelled out in both
 * directions.
 */
#include "app/models/courses/free_course_subject_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

FreeCourseSubjectData FreeCourseSubjectData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The first bad key throws, so a half-filled subject is never returned.
    return {.subjectid = read.text("subjectid"),
            .subjectname = read.text("subjectname"),
            .subjectlogo = read.text("subjectlogo"),
            .sortingparam = read.text("sortingparam")};
}

tk::Json FreeCourseSubjectData::toJson() const
{
    // A key renamed here must be renamed in fromJson too.
    return {{"subjectid", subjectid},
            {"subjectname", subjectname},
            {"subjectlogo", subjectlogo},
            {"sortingparam", sortingparam}};
}
