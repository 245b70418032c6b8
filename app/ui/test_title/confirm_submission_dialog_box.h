#pragma once

#include "app/blocs/test_series/end_test_attempt/end_test_attempt_state.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/bloc/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedLayout;
class TestSubmissionButton;

namespace tk {
class Timer;
}

// The dialog that submits an attempt, shown so that a tap outside does not
// close it. In its normal form it asks "Are you sure you want to submit the
// Test?" with NO and YES (TestSubmissionButton) and applies the
// compulsory-answer rule; in its forced form (the time has run out) it
// submits at once. It follows the paper controller (Offline while there is
// no loaded paper) and the end-of-attempt controller.
//
// A submission is one per attempt: its steps are kept in the attempt's
// journal (test_submission), and a tap, or the forced form, while one runs
// joins it. A failure brings the normal form back with the error and YES for
// another try; the forced form tries again after a growing pause. Once the
// attempt record is in hand the dialog closes and the result dialog opens.
class ConfirmSubmissionDialogBox final : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        QString partialMarking;
        QString testQuestionsUrl;
        QString testQuestionsUrl2;
        bool forced = false;
        QString subjectId;
        QString testSeriesId;
        TestTitleData test;
        // The countdown's seconds left, which the submitted paper carries.
        std::function<qint64()> secondsLeft;
        // The attempt record is in hand: the exam stops its clock.
        std::function<void()> submitted;
    };

    static inline const QString kQuestion = QStringLiteral("Are you sure you want to submit the Test?");
    static inline const QString kErrorMessage = QStringLiteral("Some Error Occurred!");
    // The forced form's pauses between tries, doubling up to the last.
    static constexpr std::chrono::milliseconds kFirstRetryDelay{2000};
    static constexpr std::chrono::milliseconds kLastRetryDelay{30000};

    explicit ConfirmSubmissionDialogBox(Inputs inputs, QWidget* parent = nullptr);
    ~ConfirmSubmissionDialogBox() override;
    Q_DISABLE_COPY_MOVE(ConfirmSubmissionDialogBox)

    // The time ran out while the dialog was open: it takes its forced form
    // and joins the submission that runs, or starts one.
    void force();
    [[nodiscard]] bool isForced() const { return m_inputs.forced; }
    [[nodiscard]] bool isSubmitting() const { return m_running; }
    [[nodiscard]] TestSubmissionButton* button() const { return m_button; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The submission (the button's action): false when the student was sent
    // back to answer questions, true when it went its way.
    [[nodiscard]] QCoro::Task<bool> submitTest();
    [[nodiscard]] QCoro::Task<> sendSubmission(TestAnswerPaper paper);
    void startForcedSubmission();
    void react(const EndTestAttemptState& state);
    void fail();
    void openResult(const TestAttempt& attempt);
    void redraw();
    [[nodiscard]] QWidget* normalPanel();

    Inputs m_inputs;
    QStackedLayout* m_stack = nullptr;
    TestSubmissionButton* m_button = nullptr;
    QLabel* m_error = nullptr;
    bool m_forcedSubmissionStarted = false;
    // A submission runs: from its start until the end controller's answer.
    bool m_running = false;
    // Its request went to the end controller, whose next end state is its.
    bool m_awaitingEnd = false;
    int m_failures = 0;
    std::unique_ptr<tk::Timer> m_retry;
    // The paper of the last loaded state drawn, handed to the result dialog.
    std::optional<TestAnswerPaper> m_lastPaper;
    tk::Subscription m_paperSubscription;
    tk::Subscription m_endSubscription;
};
