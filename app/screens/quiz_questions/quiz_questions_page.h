#pragma once

#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/screens/quiz_questions/quiz_attempt.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QScrollArea;
namespace tk {
class ChildSlot;
}

// Where a quiz is answered: one question at a time with its options as
// cards, the solution at once after a pick when the quiz allows it (always
// without a quiz record), free moves between questions, and at the end the
// overview in this page's place. Nothing goes to the server meanwhile; the
// system back action leaves without an overview.
class QuizQuestionsPage final : public tk::Screen {
    Q_OBJECT

public:
    struct Inputs {
        // Never empty.
        QList<QuizQuestionsData> questions;
        QString title;
        std::optional<QuizTitlesData> quiz;
        // The overview offers "Home" and "Take another quiz".
        bool showNextSteps = false;
        // Sent with the rank request.
        QString quizId;
    };

    explicit QuizQuestionsPage(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizQuestionsPage)

    [[nodiscard]] const QuizAttempt& attempt() const { return m_attempt; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* questionBody();
    // The options, "Skip" and, once shown, the solution: all a pick changes.
    [[nodiscard]] QWidget* answerPart();
    [[nodiscard]] QWidget* optionCard(int option);
    [[nodiscard]] QWidget* solutionPanel() const;
    [[nodiscard]] QWidget* actionRow();
    // Shows the question the attempt has moved to, in place of the one shown.
    void showQuestion();
    void pick(int option);
    void moveForward();
    void finish();

    QString m_title;
    std::optional<QuizTitlesData> m_quiz;
    bool m_showNextSteps;
    QString m_quizId;
    QuizAttempt m_attempt;
    QPointer<QScrollArea> m_scroll;
    QPointer<tk::ChildSlot> m_answerSlot;
};
