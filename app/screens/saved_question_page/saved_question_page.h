#pragma once

#include "app/models/tests/question_details.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QSet>

// Practice on saved questions, one at a time: the student picks an option
// and sees at once whether it was right, with every correct option marked
// (a question with several answers marks them all) and the solution below.
// Only the first pick on a question counts; moving on (the arrows, "Clear")
// forgets it. The forward arrow on the last question, and "Submit", close
// the page.
class SavedQuestionPage final : public tk::Screen {
    Q_OBJECT

public:
    SavedQuestionPage(QList<QuestionDetails> questions, int startIndex, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SavedQuestionPage)

    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] bool isAnswerShown() const { return m_isAnswerShown; }

    // The option numbers (from 1, in option order) that "answer" lists.
    [[nodiscard]] static QSet<qint64> correctOptions(const QString& answer);

    // The moves of the bottom bar.
    void checkAnswer(qint64 optionNumber);
    void next();
    void previous();
    void clear();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void resetOptions();
    [[nodiscard]] QWidget* questionCard(const QuestionDetails& question);
    [[nodiscard]] QWidget* optionContent(const QuestionDetails& question, qsizetype position) const;
    [[nodiscard]] QWidget* solutionBox(const QuestionDetails& question) const;
    [[nodiscard]] QWidget* bottomBar();

    QList<QuestionDetails> m_questions;
    int m_index;
    bool m_isAnswerShown = false;
    // 0 = none chosen.
    qint64 m_selectedOption = 0;
    QSet<qint64> m_correctOptions;
};
