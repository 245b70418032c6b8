/*
 * Reads and writes the reply as nested records, "data" through TestAttemptData and "test_attempt"
 * through TestAttempt, so a FormatError at the innermost level fails the whole reply.
 */
#include "app/models/tests/end_test_attempt_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestAttemptData TestAttemptData::fromJson(const tk::Json& json)
{
    return {.testAttempt = tk::StrictReader(json).record("test_attempt", &TestAttempt::fromJson)};
}

tk::Json TestAttemptData::toJson() const
{
    return {{"test_attempt", testAttempt.toJson()}};
}

EndTestAttemptResponse EndTestAttemptResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Braced initialisers run in order, so of several bad keys the first listed here is reported.
    return {.status = read.integer("status"),
            .msg = read.text("msg"),
            .data = read.record("data", &TestAttemptData::fromJson),
            .message = read.text("message")};
}

tk::Json EndTestAttemptResponse::toJson() const
{
    return {{"status", status}, {"msg", msg}, {"data", data.toJson()}, {"message", message}};
}
