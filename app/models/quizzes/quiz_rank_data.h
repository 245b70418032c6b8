#pragma once

#include "toolkit/json/json_fwd.h"

#include <QtGlobal>

// The user's place after a quiz.
struct QuizRankData final {
    qint64 rank = 0;
    // Everybody ranked.
    qint64 total = 0;
    qint64 fullScorers = 0;

    // Throws tk::FormatError, naming the key, for a member that is missing
    // or not an integer.
    [[nodiscard]] static QuizRankData fromJson(const tk::Json& json);
    // "rank", "total", "full_scorers".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QuizRankData&, const QuizRankData&) = default;
};
