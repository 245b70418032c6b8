/*
 * Reads the series-list reply key by key and writes back the parts it keeps.
 */
#include "app/models/tests/test_series_response_model.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestSeriesResponseModel TestSeriesResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The list is filled in later, so that "total" is checked before any series is read.
    TestSeriesResponseModel reply{
        .status = read.integer("status"), .message = read.text("message"), .msg = read.optText("msg")};
    (void)read.optInteger("total");
    // Runs last, so an error in an earlier key is the one reported.
    reply.data = read.records("data", &TestSeriesData::fromJson);
    return reply;
}

tk::Json TestSeriesResponseModel::toJson() const
{
    return {{"status", status},
            {"message", message},
            {"msg", jsonOrNull(msg)},
            {"data", jsonList(data, &TestSeriesData::toJson)}};
}
