#pragma once

#include "app/ui/rounded_tap_box.h"

#include <QString>

#include <optional>

class QLabel;
class MaterialIconView;

// The answer area of a typed-answer question: a one-line box that cannot be
// edited in place, showing the typed answer with an edit icon, or the hint
// "Write your answer" without one. A tap opens the typing dialog.
class TypedAnswerField final : public RoundedTapBox {
    Q_OBJECT

public:
    explicit TypedAnswerField(std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TypedAnswerField)

    // The typed text, none without an answer.
    void setAnswer(const std::optional<QString>& answer);
    [[nodiscard]] const std::optional<QString>& answer() const { return m_answer; }

private:
    QLabel* m_text;
    MaterialIconView* m_edit;
    std::optional<QString> m_answer;
};
