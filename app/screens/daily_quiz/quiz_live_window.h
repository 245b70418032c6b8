#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct QuizTitlesData;

// What a quiz's live window means for its card and for a tap on its
// "Attempt" in a daily-quiz tab, compared to the millisecond.
namespace quiz_live_window {

enum class CardStatus {
    // No status line; "Attempt" shown.
    none,
    // "Quiz will go live at " and the start; "Attempt" shown.
    notLive,
    // "Test has ended"; no "Attempt".
    ended,
};

// A quiz without both ends (a course's) has no status; equal ends never
// close.
[[nodiscard]] CardStatus cardStatus(const QuizTitlesData& quiz, const QDateTime& now);

// The message a daily-quiz tab answers a tap with: "Quiz has ended" once the
// end has passed (equal ends too), "Quiz has not live yet" before the start;
// none while the quiz may be opened.
[[nodiscard]] std::optional<QString> tapRefusal(const QuizTitlesData& quiz, const QDateTime& now);

} // namespace quiz_live_window
