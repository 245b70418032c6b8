#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One exam name of the daily quizzes; each gives the daily-quiz page a tab.
struct DailyQuizData final {
    QString exam;

    // Throws tk::FormatError for an "exam" that is missing, null or not a
    // text.
    [[nodiscard]] static DailyQuizData fromJson(const tk::Json& json);
    // {"exam": …}: the form the store keeps.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DailyQuizData&, const DailyQuizData&) = default;
};
