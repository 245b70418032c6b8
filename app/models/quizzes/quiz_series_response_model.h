#pragma once

#include "app/models/quizzes/quiz_series_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of "get/quiz_test_series", one page of quiz series. Lenient:
// every member is optional and one of another kind reads as none.
struct QuizSeriesResponseModel final {
    std::optional<qint64> status;
    std::optional<QString> msg;
    // None when the answer has no "data" list; its elements that are not
    // objects are left out.
    std::optional<QList<QuizSeriesData>> data;
    std::optional<qint64> total;
    std::optional<QString> message;

    [[nodiscard]] static QuizSeriesResponseModel fromJson(const tk::Json& json);
    // "status", "msg", "data" (only when present), "total", "message"; none
    // as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QuizSeriesResponseModel&, const QuizSeriesResponseModel&) = default;
};
