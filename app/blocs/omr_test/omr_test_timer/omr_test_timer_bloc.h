#pragma once

#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_event.h"
#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_state.h"
#include "app/ui/test_title/exam_countdown.h"
#include "app/ui/test_title/quorvel_timer.h"
#include "toolkit/bloc/bloc.h"
#include "toolkit/bloc/subscription.h"

#include <memory>
#include <optional>

class OmrQuestionTimes;
class OmrTestBloc;

// The app-wide countdown of the OMR attempt on screen. It ticks once a second
// (QuorvelTimer), and the seconds left are the budget minus the monotonic
// time spent (ExamCountdown), so a stalled event loop or a sleeping machine
// gives no extra time. Each tick stores a copy of the attempt with those
// seconds left, adds the seconds that passed to the question on screen, and
// at zero announces TimeOver.
//
// A start or restart the attempt controller reports as failed stops it.
class OmrTestTimerBloc final : public tk::Bloc<OmrTestTimerEvent, OmrTestTimerState> {
public:
    // `attempt` and `times` must outlive it.
    OmrTestTimerBloc(OmrTestBloc& attempt, OmrQuestionTimes& times);

    [[nodiscard]] OmrQuestionTimes& questionTimes() { return m_times; }

private:
    using Emit = tk::Emitter<OmrTestTimerState>;

    void start(const StartTimer& event);
    void tick(const UpdateTestTime& event, Emit& emit);
    void stop();

    OmrTestBloc& m_attempt;
    OmrQuestionTimes& m_times;
    SharedTestOmrModel m_record;
    std::optional<ExamCountdown> m_countdown;
    std::unique_ptr<QuorvelTimer> m_timer;
    // The seconds left at the last tick.
    qint64 m_secondsLeft = 0;
    quint64 m_countdownNumber = 0;
    tk::Subscription m_attemptFailures;
};
