/*
 * Reads and writes an exam category whose members are all required texts, naming each key by hand
 * in both directions.
 */
#include "app/models/courses/course_category_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseCategoryData CourseCategoryData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The initializers run from top to bottom, so with both "id" and "enable" missing the error
    // names "id".
    return {.id = read.text("id"),
            .examName = read.text("exam_name"),
            .examCategory = read.text("exam_category"),
            .examLogo = read.text("exam_logo"),
            .appCategory = read.text("app_category"),
            .sortingparam = read.text("sortingparam"),
            .enable = read.text("enable"),
            .gifDisplay = read.text("gif_display"),
            .examslugify = read.text("examslugify")};
}

tk::Json CourseCategoryData::toJson() const
{
    // These keys must match those in fromJson, since a record written without one of them would
    // fail to parse again.
    return {{"id", id},
            {"exam_name", examName},
            {"exam_category", examCategory},
            {"exam_logo", examLogo},
            {"app_category", appCategory},
            {"sortingparam", sortingparam},
            {"enable", enable},
            {"gif_display", gifDisplay},
            {"examslugify", examslugify}};
}
