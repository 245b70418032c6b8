#pragma once

#include "app/ui/rounded_tap_box.h"

#include <QString>

#include <functional>

// One option of the question on the quiz page: the option's picture or
// rendered text after its mark, tapped as a whole. Light green with a check
// for the correct option once a pick revealed it (picked or not), light red
// with the cross picture for a wrong pick, light grey with an empty circle
// otherwise.
class QuizQuestionOptionCard final : public RoundedTapBox {
    Q_OBJECT

public:
    struct Properties {
        // Taken over; the option's picture or text.
        QWidget* content = nullptr;
        std::function<void()> onTap;
        // "0" not picked, "1" picked and correct, "2" picked and wrong.
        QString status = QStringLiteral("0");
        // The correct option, revealed by a pick.
        bool highlight = false;
    };

    explicit QuizQuestionOptionCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuizQuestionOptionCard)

    [[nodiscard]] const QString& status() const { return m_status; }
    [[nodiscard]] bool highlight() const { return m_highlight; }

private:
    QString m_status;
    bool m_highlight;
};
