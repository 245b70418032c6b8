#pragma once

#include "app/models/tests/option.h"
#include "app/ui/rounded_tap_box.h"

struct QuestionPageSettings;

// One option of an exam question: its label (the option number, or its
// letter), its text and, when it has one, its picture beside the text. It
// looks selected, darker with a 2-pixel border, while the question holds it
// chosen. Its renderers are made once; only its look follows the paper.
class QuestionOptionTile final : public RoundedTapBox {
    Q_OBJECT

public:
    QuestionOptionTile(const Option& option, const QuestionPageSettings& settings, std::function<void()> onTap,
                       QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuestionOptionTile)

    [[nodiscard]] bool looksSelected() const { return m_selected; }
    void setSelectedLook(bool selected);

private:
    bool m_selected = false;
};
