#pragma once

#include "app/models/tests/rank_data.h"
#include "toolkit/json/json_fwd.h"

// The reply of the user's rank in a test. Its "highestMarks" is not kept.
struct TestResultRankResponse final {
    qint64 status = 0;
    // An integer on this reply, not a text.
    qint64 message = 0;
    RankData data;

    // Throws tk::FormatError unless "status" and "message" are integers and
    // "data" an object.
    [[nodiscard]] static TestResultRankResponse fromJson(const tk::Json& json);
    // status, message, data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestResultRankResponse&, const TestResultRankResponse&) = default;
};
