#pragma once

#include "app/models/quizzes/quiz_rank_data.h"
#include "toolkit/json/json_fwd.h"

// The answer of "get/get_quiz_rank". Its "message" is an integer, unlike
// the other envelopes.
struct QuizRankResponse final {
    qint64 status = 0;
    qint64 message = 0;
    QuizRankData data;

    // Throws tk::FormatError, naming the key, for a missing or mistyped
    // member (a text "message" included).
    [[nodiscard]] static QuizRankResponse fromJson(const tk::Json& json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QuizRankResponse&, const QuizRankResponse&) = default;
};
