#pragma once

#include "app/models/tests/test_attempt.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The payload of the end-of-attempt reply.
struct TestAttemptData final {
    TestAttempt testAttempt;

    // Throws tk::FormatError unless "test_attempt" is a valid attempt.
    [[nodiscard]] static TestAttemptData fromJson(const tk::Json& json);
    // test_attempt.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestAttemptData&, const TestAttemptData&) = default;
};

// The reply to the end of a test attempt.
struct EndTestAttemptResponse final {
    qint64 status = 0;
    QString msg;
    TestAttemptData data;
    QString message;

    // Throws tk::FormatError unless all four keys are there with their kinds.
    [[nodiscard]] static EndTestAttemptResponse fromJson(const tk::Json& json);
    // status, msg, data, message.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const EndTestAttemptResponse&, const EndTestAttemptResponse&) = default;
};
