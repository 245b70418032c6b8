/*
 * Converts a test-pass API reply between JSON and its struct, passing the elements of "data" on to
 * TestPassData. Reading tolerates absent members, but writing fails as soon as one record lacks a
 * date.
 */
#include "app/models/tests/test_pass_response.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestPassResponse TestPassResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // value_or folds an absent or null "data" into an empty list, so the two cases cannot be told
    // apart afterwards. One invalid record fails the whole reply.
    return {.message = read.optText("message"),
            .status = read.optInteger("status"),
            .data = read.optRecords("data", &TestPassData::fromJson).value_or(QList<TestPassData>()),
            .total = read.optInteger("total"),
            .ip = read.optText("ip"),
            .eduIp = read.optText("edu_ip"),
            .appCategory = read.optText("app_category")};
}

tk::Json TestPassResponse::toJson() const
{
    return {{"message", jsonOrNull(message)},
            {"status", jsonOrNull(status)},
            {"data", jsonList(data, &TestPassData::toJson)},
            {"total", jsonOrNull(total)},
            {"ip", jsonOrNull(ip)},
            {"edu_ip", jsonOrNull(eduIp)},
            {"app_category", jsonOrNull(appCategory)}};
}
