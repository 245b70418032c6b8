#pragma once

#include "app/blocs/subjective_test_attempt/subjective_test_attempt_state.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/ui/observable_value.h"
#include "toolkit/bloc/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class LinesTextBox;
class QLabel;
class SubjectiveAttemptOfTest;

namespace subjective_test_parts {
class PageStack;
}

namespace tk {
class Timer;
}

// The form of a question-and-answer subjective test: each listed question
// over its answer field, then the countdown and "  Submit  ". The countdown
// starts from the test's minutes when the form is first drawn and steps once
// a second until 00:00, where it stays; it submits nothing by itself. Once
// the student has submitted, the result takes the form's place.
class QnaSubjectiveTest final : public QWidget {
    Q_OBJECT

public:
    // `attempt` is required and outlives the form.
    QnaSubjectiveTest(SubjectiveAttemptOfTest& attempt, TestPDFData test, QWidget* parent = nullptr);
    ~QnaSubjectiveTest() override;
    Q_DISABLE_COPY_MOVE(QnaSubjectiveTest)

    // Minutes and seconds, or hours, minutes and seconds once there is an
    // hour, each of two digits at least: 65 gives "01:05", 3600 "01:00:00".
    [[nodiscard]] static QString formatTime(qint64 seconds);

    [[nodiscard]] qint64 remainingSeconds() const { return m_remainingSeconds.value(); }

private:
    [[nodiscard]] QWidget* buildTestForm();
    [[nodiscard]] QWidget* buildAlreadySubmittedView();
    void showState(const SubjectiveTestAttemptState& state);
    void startTimerIfNeeded();
    void startTimer();
    void onTimerComplete();
    QCoro::Task<> submitTest();

    SubjectiveAttemptOfTest& m_attempt;
    TestPDFData m_test;
    QList<QNA> m_questions;
    QList<QPointer<LinesTextBox>> m_answers;
    qint64 m_totalSeconds = 0;
    ObservableValue<qint64> m_remainingSeconds{0};
    bool m_timerStarted = false;
    bool m_submitting = false;
    subjective_test_parts::PageStack* m_pages = nullptr;
    QPointer<QLabel> m_countdown;
    std::unique_ptr<tk::Timer> m_nextStep;
    tk::Subscription m_attemptSubscription;
    tk::Subscription m_countdownSubscription;
};
