#pragma once

#include "app/blocs/daily_quiz/daily_quiz_state.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <optional>

// One tab of the daily-quiz screen: the quizzes of one exam ("" for the
// latest of every exam), asked for when the page is built. It draws only
// the answers to its own exam's list, so tabs sharing the quiz controller
// never show one another's lists. "Attempt" checks the quiz's live window,
// then loads its questions behind the wait dialog; the answer to that load
// (and to no other screen's) closes the dialog and opens the quiz page.
class QuizTabTitles final : public tk::Screen {
    Q_OBJECT

public:
    explicit QuizTabTitles(QString exam, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizTabTitles)

    [[nodiscard]] const QString& exam() const { return m_exam; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] bool isOwnList(const DailyQuizState& state) const;
    [[nodiscard]] QWidget* body(const DailyQuizState& state);
    void attempt(const QuizTitlesData& quiz);
    void answerQuestions(const DailyQuizState& state);

    QString m_exam;
    // The quiz whose questions this page asked for and has not had yet.
    std::optional<QString> m_pendingQuizId;
    bool m_listening = false;
};
