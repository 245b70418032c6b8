#pragma once

#include "app/models/quizzes/quiz_titles_data.h"

#include <QWidget>

// The plain row of one quiz: a quiz icon, the title on at most two lines
// and a small red square with a forward arrow, which asks the shared quiz
// controller for the quiz's questions without looking at its live window.
// The screen showing the rows answers the resulting states.
class QuizCard final : public QWidget {
    Q_OBJECT

public:
    explicit QuizCard(QuizTitlesData quiz, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizCard)

private:
    QuizTitlesData m_quiz;
};
