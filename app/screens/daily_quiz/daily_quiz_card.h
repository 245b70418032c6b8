#pragma once

#include "app/models/quizzes/quiz_titles_data.h"

#include <QWidget>

#include <functional>

// One quiz of a list: its picture, its title on at most two lines, its
// status and "Attempt", which hands the quiz to `onAttempt`. The status is
// taken when the card is made (no line while the quiz may be attempted,
// "Quiz will go live at " and the start before it, "Test has ended" with no
// "Attempt" after it) and stays as it is while the card shows.
class DailyQuizCard final : public QWidget {
    Q_OBJECT

public:
    using Attempt = std::function<void(const QuizTitlesData& quiz)>;

    DailyQuizCard(QuizTitlesData quiz, Attempt onAttempt, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DailyQuizCard)

private:
    QuizTitlesData m_quiz;
    Attempt m_onAttempt;
};
