#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct CourseRecordData;

// One quiz of a quiz list, with its live window.
struct QuizTitlesData final {
    // Sent as "quizid" and "quiz_id".
    QString id;
    QString title;
    // The exam the quiz belongs to; also the title of the quiz page.
    QString exam;
    std::optional<QString> time;
    std::optional<QString> marks;
    // Always present in a parsed quiz; none in one made from a course item,
    // which has no live window.
    std::optional<QDateTime> datetime;
    // The live window.
    std::optional<QDateTime> datetimestart;
    std::optional<QDateTime> datetimeend;
    // "1": the overview offers the solutions.
    std::optional<QString> showSolutions;
    std::optional<QString> showExplanation;
    std::optional<QString> showResults;
    std::optional<QString> showRank;
    std::optional<QString> checkattempt;
    // -1 when the server sends none.
    qint64 allowAttempt = -1;
    std::optional<qint64> totalquestion;
    std::optional<QString> quizSolutionsVideo;
    std::optional<QString> showSolutionsVideo;
    // "1": each question's solution shows as soon as an option is picked.
    std::optional<QString> showInstantSolution;
    std::optional<QString> shuffleQuestions;
    std::optional<QString> pdfLink;

    // Throws tk::FormatError, naming the key, for a missing or mistyped
    // "id", "title", "exam" or date-time, a date-time text that does not
    // read, and an optional member of another kind.
    [[nodiscard]] static QuizTitlesData fromJson(const tk::Json& json);
    // The quiz of a course content item: its "quiz_title_id", "Title",
    // "exam" and "max_time_allowed"; nothing else, so no live window.
    [[nodiscard]] static QuizTitlesData fromCourseRecordData(const CourseRecordData& item);
    // The twenty keys in the order of the members above, date-times as ISO
    // 8601 texts (null when absent).
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QuizTitlesData&, const QuizTitlesData&) = default;
};
