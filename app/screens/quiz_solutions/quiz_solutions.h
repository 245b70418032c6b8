#pragma once

#include "app/models/quizzes/quiz_questions_data.h"
#include "app/screens/test_series/test_results/solution_pager.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>
#include <QString>

// The solutions of a quiz, one question a page: the question, its correct
// answer, the explanation and its video. The pages change only by "Prev"
// and "Next", with a short ease, never by a swipe.
class QuizSolutions final : public tk::Screen {
    Q_OBJECT

public:
    explicit QuizSolutions(QList<QuizQuestionsData> questions, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizSolutions)

    // The text of the correct option of the question at `index`; empty when
    // its "answer" names no option.
    [[nodiscard]] QString getAnswerfromIndex(int index) const;
    [[nodiscard]] SolutionPager* pager() const { return m_pager; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* solutionPage(int index) const;
    [[nodiscard]] QWidget* answerBox(const QuizQuestionsData& question, int index) const;

    QList<QuizQuestionsData> m_questions;
    QPointer<SolutionPager> m_pager;
};
