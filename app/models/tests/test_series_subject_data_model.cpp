/*
 * Converts one subject of a series to and from JSON with strict kinds.
 */
#include "app/models/tests/test_series_subject_data_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestSeriesSubjectDataModel TestSeriesSubjectDataModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The id is a text, so "-1" is accepted and the number -1 is not; "is_paid" is the reverse, 1
    // passes and "1" fails.
    return {.subjectid = read.text("subjectid"),
            .subjectName = read.text("subject_name"),
            .subjectLogo = read.text("subject_logo"),
            .sortingparam = read.text("sortingparam"),
            .isPaid = read.integer("is_paid")};
}

tk::Json TestSeriesSubjectDataModel::toJson() const
{
    return {{"subjectid", subjectid},
            {"subject_name", subjectName},
            {"subject_logo", subjectLogo},
            {"sortingparam", sortingparam},
            {"is_paid", isPaid}};
}
