#pragma once

#include "app/blocs/daily_quiz/daily_quiz_state.h"
#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

#include <optional>

// A finished quiz: the score worked out here, the rank the server gives for
// it (asked once, when the overview opens), the solutions when the quiz
// shows them, and on the daily-quiz road the next steps. Until the rank has
// come the loading view shows; a failed rank request shows the offline
// panel, as the score shows only with a rank.
class QuizOverview final : public tk::Screen {
    Q_OBJECT

public:
    struct Inputs {
        // One copy per pick, with its chosen option, in the order given.
        QList<QuizQuestionsData> answers;
        // Decimal text.
        QString questionCount;
        QString quizId;
        QList<QuizQuestionsData> questions;
        bool showNextSteps = false;
        std::optional<QuizTitlesData> quiz;
    };

    explicit QuizOverview(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizOverview)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* body(const DailyQuizState& state);
    [[nodiscard]] QWidget* result(const QuizRankData& rank);
    [[nodiscard]] QWidget* nextSteps();
    [[nodiscard]] bool answersRank(const DailyQuizState& state) const;

    Inputs m_inputs;
    QString m_score;
};
