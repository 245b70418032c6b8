/*
 * Maps a sub-category's two text members to JSON and back; both are mandatory, so
 * {"sub_exam_category": "A"} alone throws, naming sortingparam.
 */
#include "app/models/courses/course_sub_category_data_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseSubCategoryDataModel CourseSubCategoryDataModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.subExamCategory = read.text("sub_exam_category"), .sortingparam = read.text("sortingparam")};
}

tk::Json CourseSubCategoryDataModel::toJson() const
{
    return {{"sub_exam_category", subExamCategory}, {"sortingparam", sortingparam}};
}
