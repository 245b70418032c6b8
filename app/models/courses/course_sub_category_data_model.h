#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One sub-category of an exam category.
struct CourseSubCategoryDataModel final {
    QString subExamCategory;
    QString sortingparam;

    // Throws tk::FormatError, naming the member, for a member that is
    // missing, null or not a text.
    [[nodiscard]] static CourseSubCategoryDataModel fromJson(const tk::Json& json);
    // "sub_exam_category", "sortingparam".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseSubCategoryDataModel&, const CourseSubCategoryDataModel&) = default;
};
