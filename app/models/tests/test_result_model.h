#pragma once

#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

// The server's analysis of a test over all its attempts, read from the
// analysis document: how the marks are distributed, which marks give which
// rank, and how the topper and the average attempt did. Only what the result
// cards show is kept; the other keys must still be there with their kinds.

// One point of the marks distribution. "from_marks" (a text or null) is
// checked but not kept.
struct MarksDistributionModel final {
    std::optional<QString> toMarks;
    std::optional<QString> count;

    // Throws tk::FormatError for a member that is neither a text nor null.
    [[nodiscard]] static MarksDistributionModel fromJson(const tk::Json& json);

    friend bool operator==(const MarksDistributionModel&, const MarksDistributionModel&) = default;
};

// The rank that a mark gives.
struct RankPredictorModel final {
    std::optional<QString> marks;
    qint64 rank = 0;

    // Throws tk::FormatError unless "marks" is a text or null and "rank" an
    // integer.
    [[nodiscard]] static RankPredictorModel fromJson(const tk::Json& json);

    friend bool operator==(const RankPredictorModel&, const RankPredictorModel&) = default;
};

// The figures of one attempt, each held as the document gives it (any JSON
// value; null when absent). "attempt_id" is read but not kept.
struct CompareDataModel final {
    tk::Json totalScore;
    tk::Json score;
    tk::Json accuracy;
    tk::Json totalCorrect;
    tk::Json correct;
    tk::Json totalWrong;
    tk::Json wrong;
    tk::Json totalTime;
    tk::Json timeTaken;

    // Throws tk::FormatError only when `json` is not an object.
    [[nodiscard]] static CompareDataModel fromJson(const tk::Json& json);

    friend bool operator==(const CompareDataModel&, const CompareDataModel&) = default;
};

// The topper's attempt beside the average one.
struct CompareModel final {
    CompareDataModel topper;
    CompareDataModel average;

    // Throws tk::FormatError unless both are objects.
    [[nodiscard]] static CompareModel fromJson(const tk::Json& json);

    friend bool operator==(const CompareModel&, const CompareModel&) = default;
};

struct TestResultModel final {
    // In document order.
    QList<MarksDistributionModel> marksDistData;
    QList<RankPredictorModel> rankPredictor;
    CompareModel compare;

    // Throws tk::FormatError unless "title", "totalAttempts", "totalMarks"
    // and "highestMarks" are texts (not kept), "marksDistData" an object whose
    // "data" is a list of distribution points, "rankPredictor" a list of
    // predictions and "compare" a comparison.
    [[nodiscard]] static TestResultModel fromJson(const tk::Json& json);

    friend bool operator==(const TestResultModel&, const TestResultModel&) = default;
};
