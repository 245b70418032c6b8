/*
 * Converts a concept between JSON and its three required texts; both methods spell out the keys,
 * so a renamed key must change in both.
 */
#include "app/models/courses/course_concept_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseConceptData CourseConceptData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.conceptid = read.text("conceptid"),
            .conceptName = read.text("concept_name"),
            .conceptLogo = read.text("concept_logo")};
}

tk::Json CourseConceptData::toJson() const
{
    return {{"conceptid", conceptid}, {"concept_name", conceptName}, {"concept_logo", conceptLogo}};
}
