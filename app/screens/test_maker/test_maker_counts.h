#pragma once

#include <QString>

#include <optional>

// The rules for the question counts and the time limit of a test-maker
// test, and their messages.

inline constexpr qint64 kTestMakerMostQuestions = 50;

// The most questions a section may give: its "max_questions" read as a whole
// number, and never more than kTestMakerMostQuestions; a text that is no
// whole number bounds it at kTestMakerMostQuestions.
[[nodiscard]] qint64 testMakerQuestionBound(const QString& maxQuestions);

// While typing: a blank count (0) is no error yet; a count that is no whole
// number, or below 0, or above `bound` is.
[[nodiscard]] std::optional<QString> testMakerTypedCountError(const QString& text, qint64 bound);

// At submit: a count must be a whole number from 1 to `bound`.
[[nodiscard]] std::optional<QString> testMakerSubmittedCountError(const QString& text, qint64 bound);

// The minutes of the time limit `text`, trimmed, when it is a whole number of
// at least one; otherwise the message that says what is wrong.
struct TestMakerTimeLimit {
    std::optional<qint64> minutes;
    QString error;
};
[[nodiscard]] TestMakerTimeLimit testMakerTimeLimit(const QString& text);
