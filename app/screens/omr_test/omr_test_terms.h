#pragma once

#include "app/models/quizzes/test_omr_model.h"
#include "toolkit/color/color.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <optional>

class QCheckBox;
class QStackedWidget;
class PrimaryButton;

// The instructions of an OMR test between its opening gate and its exam
// page: the title, the question count, the minutes and the marks over the
// instructions page, an agreement to tick and "Attempt Test", which is amber
// and leads on to the exam page (in this screen's place) only once ticked.
// Without an instructions address the screen gives way to the exam page at
// once.
class OMRTestTerms final : public tk::Screen {
    Q_OBJECT

public:
    struct Inputs {
        bool resume = false;
        bool reattempt = false;
        std::optional<QString> termsUrl;
        TestOmrModel record;
        // Where the answer key lies.
        QString solutionUrl;
    };

    static inline const QString kAgreement = QStringLiteral(
        "I have read and understood the instruction.I agree that in case of not adhering to the instructions. I Shall "
        "be liable to debarried from this test and/or disciplinary action which may include ban from future tests.");

    explicit OMRTestTerms(Inputs inputs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OMRTestTerms)

    [[nodiscard]] bool ticked() const { return m_ticked; }
    void setTicked(bool ticked);
    // Leads on to the exam page once the box is ticked; nothing otherwise.
    void attemptTest();
    // The button as shown now: grey, or amber once ticked.
    [[nodiscard]] PrimaryButton* attemptButton() const;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] bool hasInstructions() const;
    [[nodiscard]] PrimaryButton* attemptButtonIn(const tk::Color& colour);
    void startExam();

    Inputs m_inputs;
    bool m_ticked = false;
    QCheckBox* m_box = nullptr;
    // The grey button and the amber one; a button's colour is fixed.
    QStackedWidget* m_buttons = nullptr;
};
