/*
 * Reads and writes the attempt reply in two layers: the outer record hands "data" to the inner
 * one, which hands "test_attempt" to TestResultAttempt.
 */
#include "app/models/tests/test_result_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestResultResponseData TestResultResponseData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Both paper keys must be present as texts; an empty text passes, a missing key does not.
    return {.testAttempt = read.record("test_attempt", &TestResultAttempt::fromJson),
            .questions = read.text("questions"),
            .questions2 = read.text("questions2")};
}

tk::Json TestResultResponseData::toJson() const
{
    return {{"test_attempt", testAttempt.toJson()}, {"questions", questions}, {"questions2", questions2}};
}

TestResultResponse TestResultResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // "msg" and "message" are separate required keys, so neither stands in for the other.
    return {.status = read.integer("status"),
            .msg = read.text("msg"),
            .data = read.record("data", &TestResultResponseData::fromJson),
            .message = read.text("message")};
}

tk::Json TestResultResponse::toJson() const
{
    return {{"status", status}, {"msg", msg}, {"data", data.toJson()}, {"message", message}};
}
