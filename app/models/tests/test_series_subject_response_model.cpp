/*
 * Reads and writes the subject-list reply, with TestSeriesSubjectDataModel converting each
 * element.
 */
#include "app/models/tests/test_series_subject_response_model.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestSeriesSubjectResponseModel TestSeriesSubjectResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Members are read in the order written here, so with several bad keys the first one in this
    // order is reported.
    return {.status = read.integer("status"),
            .message = read.text("message"),
            .data = read.records("data", &TestSeriesSubjectDataModel::fromJson)};
}

tk::Json TestSeriesSubjectResponseModel::toJson() const
{
    return {{"status", status}, {"message", message}, {"data", jsonList(data, &TestSeriesSubjectDataModel::toJson)}};
}
