#pragma once

#include "app/models/tests/test_result_attempt.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// A test's stored attempt with the addresses of its question papers.
struct TestResultResponseData final {
    TestResultAttempt testAttempt;
    // The question paper and its second-language twin; may be empty.
    QString questions;
    QString questions2;

    // Throws tk::FormatError unless all three keys are there with their kinds.
    [[nodiscard]] static TestResultResponseData fromJson(const tk::Json& json);
    // test_attempt, questions, questions2.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestResultResponseData&, const TestResultResponseData&) = default;
};

// The reply of a test's attempt with its file addresses.
struct TestResultResponse final {
    qint64 status = 0;
    QString msg;
    TestResultResponseData data;
    QString message;

    // Throws tk::FormatError unless all four keys are there with their kinds.
    [[nodiscard]] static TestResultResponse fromJson(const tk::Json& json);
    // status, msg, data, message.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestResultResponse&, const TestResultResponse&) = default;
};
