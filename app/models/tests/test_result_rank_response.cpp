/*
 * Converts the rank reply between JSON and a record, leaving the nested part to RankData; a
 * "message" sent as text fails the whole read.
 */
#include "app/models/tests/test_result_rank_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestResultRankResponse TestResultRankResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"),
            .message = read.integer("message"),
            .data = read.record("data", &RankData::fromJson)};
}

tk::Json TestResultRankResponse::toJson() const
{
    return {{"status", status}, {"message", message}, {"data", data.toJson()}};
}
