#pragma once

#include "app/blocs/omr_test/omr/omr_test_state.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_state.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>
#include <optional>

class QStackedLayout;

// The exam page of an OMR test: the question paper over the answer controls
// of one question at a time, or the summary of the whole sheet. It starts
// the attempt (and its countdown) as it opens; during an attempt it has no
// back control and is left only by handing the attempt in, which it does by
// itself when the time runs out. Opened from the result with the solution
// paper, it is in view mode: no countdown, no marking, the bubbles coloured
// by the answer key, and a back arrow.
class OmrQuestionPaperScreen final : public tk::Screen {
    Q_OBJECT

public:
    struct Inputs {
        bool resume = false;
        bool reattempt = false;
        // Required.
        SharedTestOmrModel record;
        // Where the answer key of a new attempt lies; empty in view mode.
        QString solutionUrl;
        // The solution paper; set in view mode only.
        QString resultPaperUrl;
        // Set in view mode only.
        std::optional<TestOmrSolutionModel> answerKey;
    };

    static inline const QString kSubmittedMessage = QStringLiteral("Your test has been submitted successfully !");

    explicit OmrQuestionPaperScreen(Inputs inputs, QWidget* parent = nullptr);
    ~OmrQuestionPaperScreen() override;
    Q_DISABLE_COPY_MOVE(OmrQuestionPaperScreen)

    [[nodiscard]] bool viewMode() const { return !m_inputs.resultPaperUrl.isEmpty(); }
    // Whether the summary is the layer shown.
    [[nodiscard]] bool showsSummary() const;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void open();
    [[nodiscard]] bool isMine(const OmrTestState& state) const;
    [[nodiscard]] QWidget* questionView();
    [[nodiscard]] QWidget* topBar(const QuestionLoaded& state);
    [[nodiscard]] QWidget* failedStart(const OmrTestError& error);
    void onAttemptState(const OmrTestState& state);
    void onCountdownState(const OmrTestTimerState& state);
    void submitOnTimeOver();
    void closeLoader();
    void showSubmitted(const SharedTestOmrModel& submitted);

    Inputs m_inputs;
    const TestOmrSolutionModel* m_answerKey = nullptr;
    QStackedLayout* m_layers = nullptr;
    bool m_loaderShown = false;
    bool m_submittedOnTimeOver = false;
    std::unique_ptr<QObject> m_listeners;
};
