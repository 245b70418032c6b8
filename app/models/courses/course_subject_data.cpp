/*
 * Maps a subject to JSON and back through five mandatory texts, with the same keys in both
 * directions. sortingparam stays text too, so "10" compares before "9" unless a caller converts it
 * first.
 */
#include "app/models/courses/course_subject_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseSubjectData CourseSubjectData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.subjectid = read.text("subjectid"),
            .subjectName = read.text("subject_name"),
            .subjectLogo = read.text("subject_logo"),
            .sortingparam = read.text("sortingparam"),
            .isPaid = read.text("is_paid")};
}

tk::Json CourseSubjectData::toJson() const
{
    return {{"subjectid", subjectid},
            {"subject_name", subjectName},
            {"subject_logo", subjectLogo},
            {"sortingparam", sortingparam},
            {"is_paid", isPaid}};
}
