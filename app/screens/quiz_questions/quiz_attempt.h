#pragma once

#include "app/models/quizzes/quiz_questions_data.h"

#include <QList>
#include <QString>

// The quiz page's state: the question shown, the pick made on this visit of
// it and the answers given so far. A pick holds until the user moves; moving
// forgets it (the answer stays given), so a question visited again may be
// answered again, and both answers are kept, in the order given.
class QuizAttempt final {
public:
    // `questions` is never empty. With `instantSolutions`, a pick shows the
    // question's solution.
    QuizAttempt(QList<QuizQuestionsData> questions, bool instantSolutions);

    // How option `option` (1 to 5) of the shown question looks.
    struct OptionLook {
        // "0" not picked, "1" picked and correct, "2" picked and wrong.
        QString status;
        // The correct option, revealed by a pick.
        bool highlight = false;
        friend bool operator==(const OptionLook&, const OptionLook&) = default;
    };

    // Records a pick of `option` (1 to 5) and reveals the correct one; false,
    // changing nothing, when this visit already has a pick.
    bool pick(int option);
    // To the previous question; the first stays.
    void back();
    // To the first question.
    void clear();
    // To the next question; false on the last, where the quiz is finished.
    [[nodiscard]] bool forward();

    [[nodiscard]] const QList<QuizQuestionsData>& questions() const { return m_questions; }
    [[nodiscard]] const QuizQuestionsData& current() const { return m_questions.at(m_index); }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] bool isLast() const { return m_index == m_questions.size() - 1; }
    // 0 while nothing is picked on this visit.
    [[nodiscard]] int picked() const { return m_picked; }
    [[nodiscard]] bool solutionShown() const { return m_solutionShown; }
    [[nodiscard]] const QList<QuizQuestionsData>& answers() const { return m_answers; }
    [[nodiscard]] OptionLook optionLook(int option) const;

    // The option an `answer` text names, 1 to 5; 0 for any other text, so
    // such a question has no correct option.
    [[nodiscard]] static int answerOption(const QString& answer);
    // The text and the picture of option `option` of `question`; empty for a
    // number no option has.
    [[nodiscard]] static QString optionText(const QuizQuestionsData& question, int option);
    [[nodiscard]] static QString optionImage(const QuizQuestionsData& question, int option);

private:
    void forgetPick();

    QList<QuizQuestionsData> m_questions;
    bool m_instantSolutions;
    int m_index = 0;
    int m_picked = 0;
    int m_correct = 0;
    bool m_solutionShown = false;
    QList<QuizQuestionsData> m_answers;
};
