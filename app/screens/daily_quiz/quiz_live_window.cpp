#include "app/screens/daily_quiz/quiz_live_window.h"

#include "app/helpers/test_window.h"
#include "app/models/quizzes/quiz_titles_data.h"

namespace quiz_live_window {

CardStatus cardStatus(const QuizTitlesData& quiz, const QDateTime& now)
{
    if (!quiz.datetimestart || !quiz.datetimeend)
        return CardStatus::none;
    switch (test_window::verdict(quiz.datetimestart->toMSecsSinceEpoch(), quiz.datetimeend->toMSecsSinceEpoch(),
                                 now.toMSecsSinceEpoch(), test_window::EqualEnds::alwaysOpen)) {
    case test_window::Verdict::open:
        return CardStatus::none;
    case test_window::Verdict::notStarted:
        return CardStatus::notLive;
    case test_window::Verdict::ended:
        return CardStatus::ended;
    }
    return CardStatus::none;
}

std::optional<QString> tapRefusal(const QuizTitlesData& quiz, const QDateTime& now)
{
    const qint64 at = now.toMSecsSinceEpoch();
    if (quiz.datetimeend && at > quiz.datetimeend->toMSecsSinceEpoch())
        return QStringLiteral("Quiz has ended");
    if (quiz.datetimestart && at < quiz.datetimestart->toMSecsSinceEpoch())
        return QStringLiteral("Quiz has not live yet");
    return std::nullopt;
}

} // namespace quiz_live_window
