#pragma once

#include "app/blocs/omr_test/omr/omr_test_state.h"
#include "app/ui/lazy_list.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class OmrTestBloc;
class OmrTestTimerBloc;
class QLabel;
struct TestOmrSolutionModel;

// The summary layer of the OMR exam page, shown for each summary the
// attempt controller loads: the marking scheme, the answered and
// not-answered counts, every question's bubble row (a tap returns to that
// question; answers are marked only in the question view) and, during an
// attempt, "Submit Test", which acts only while the countdown runs and opens
// the submit sheet. The page is made for the first summary of an attempt
// and brought up to date for the later ones.
class OMRTestDetailsScreen final : public QWidget {
    Q_OBJECT

public:
    // The controllers and `answerKey` must outlive the screen; no key during
    // an attempt.
    OMRTestDetailsScreen(OmrTestBloc& attempt, OmrTestTimerBloc& countdown, bool viewMode,
                         const TestOmrSolutionModel* answerKey, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OMRTestDetailsScreen)

    // Opens the submit sheet while the countdown runs; nothing otherwise.
    void submitTest();

    // The rows of the shown summary; null before the first.
    [[nodiscard]] LazyList* rows() const { return m_rows; }

private:
    [[nodiscard]] QWidget* summary(const TestSummaryLoaded& state, QWidget* current);
    [[nodiscard]] QWidget* page(const SharedTestOmrModel& record);
    [[nodiscard]] QWidget* topBar();

    OmrTestBloc& m_attempt;
    OmrTestTimerBloc& m_countdown;
    bool m_viewMode;
    const TestOmrSolutionModel* m_answerKey;
    std::optional<TestSummaryLoaded> m_shown;
    QPointer<QWidget> m_page;
    QLabel* m_notAnswered = nullptr;
    QLabel* m_answered = nullptr;
    QPointer<LazyList> m_rows;
};
