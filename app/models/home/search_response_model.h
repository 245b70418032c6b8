#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/library/notes2_pdfdata.h"
#include "app/models/library/search_product_model.h"
#include "app/models/library/study_material_data.h"
#include "app/models/tests/test_series_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

#include <optional>

// The answer of the global search: the body itself, one optional list per
// kind of result. A list the reply leaves out (or sends as null) is none.
struct SearchResponseModel final {
    std::optional<qint64> status;
    // Classic courses.
    std::optional<QList<AllCourseData>> courses;
    std::optional<QList<AllCourseData>> coursesWithFolder;
    std::optional<QList<TestSeriesData>> testSeries;
    std::optional<QList<SearchProductModel>> products;
    // Notes PDFs.
    std::optional<QList<Notes2Pdfdata>> notes2;
    // Parsed, not shown.
    std::optional<QList<StudyMaterialData>> notes;
    // Parsed, not shown.
    std::optional<QList<TestSeriesData>> quizSeries;

    // Throws tk::FormatError, naming the key, for a "status" neither an
    // integer nor null, a list member that is neither a list nor null, or an
    // item that is not an object of its record's form.
    [[nodiscard]] static SearchResponseModel fromJson(const tk::Json& json);
    // "status" (null when none), then every present list under its key, in
    // the order above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SearchResponseModel&, const SearchResponseModel&) = default;
};
