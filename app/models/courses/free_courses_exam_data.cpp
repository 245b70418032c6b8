/*
 * Converts an exam between JSON and its members, all required, with the keys spelled out in both
 * directions.
 */
#include "app/models/courses/free_courses_exam_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

FreeCoursesExamData FreeCoursesExamData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The count must arrive as an integer: 12 is read, while the text "12" throws, as does a null.
    // The other members must be texts.
    return {.id = read.text("id"),
            .examName = read.text("exam_name"),
            .examCategory = read.text("exam_category"),
            .examLogo = read.text("exam_logo"),
            .sortingparam = read.text("sortingparam"),
            .totalvideos = read.integer("totalvideos")};
}

tk::Json FreeCoursesExamData::toJson() const
{
    return {{"id", id},
            {"exam_name", examName},
            {"exam_category", examCategory},
            {"exam_logo", examLogo},
            {"sortingparam", sortingparam},
            {"totalvideos", totalvideos}};
}
