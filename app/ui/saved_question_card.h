#pragma once

#include "app/models/tests/question_details.h"
#include "app/ui/rounded_tap_box.h"

#include <functional>

// A saved question in the saved-questions list: a white rounded card with
// "Question " and its place, the bookmark, the series and test it comes
// from, and the question's text. A tap anywhere but the bookmark opens it.
class SavedQuestionCard final : public RoundedTapBox {
    Q_OBJECT

public:
    using QuestionAction = std::function<void(const QuestionDetails&)>;

    struct Properties {
        QuestionDetails question;
        QuestionAction onOpen;
        // Handed to the bookmark: run once the question is no longer saved.
        QuestionAction onRemove;
        // 0-based place in the list.
        int index = 0;
    };

    explicit SavedQuestionCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SavedQuestionCard)

    [[nodiscard]] const QuestionDetails& question() const { return m_question; }

private:
    QuestionDetails m_question;
};

// "test_series_title->test_title" in bold, the line naming where a saved
// question comes from.
[[nodiscard]] QWidget* savedQuestionSource(const QuestionDetails& question);
