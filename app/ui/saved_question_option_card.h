#pragma once

#include "app/ui/option_outcome_look.h"

#include <QString>

// One option of a saved question being practised: a full-width rounded row
// of at least 60 pixels with a leading mark and the option's content, tapped
// as a whole. Its look tells the outcome once the answer is shown: green
// with a check for a correct option (chosen or not), light red with a cross
// for the chosen wrong one, grey otherwise.
class SavedQuestionOptionCard final : public RoundedTapBox {
    Q_OBJECT

public:
    struct Properties {
        // Taken over; the option's text or picture.
        QWidget* content = nullptr;
        std::function<void()> onTap;
        // kChosenRight for the chosen option when it is correct, kChosenWrong
        // when it is not, kNotChosen for every other option.
        QString status = kNotChosen;
        // Whether this option is correct, known once the answer is shown.
        bool isCorrect = false;
    };

    static inline const QString kNotChosen = QStringLiteral("0");
    static inline const QString kChosenRight = QStringLiteral("1");
    static inline const QString kChosenWrong = QStringLiteral("2");
    static constexpr int kMinHeight = option_outcome::kMinHeight;

    explicit SavedQuestionOptionCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SavedQuestionOptionCard)

    [[nodiscard]] const QString& status() const { return m_status; }
    [[nodiscard]] bool isCorrect() const { return m_isCorrect; }

private:
    QString m_status;
    bool m_isCorrect;
};
