#include "app/blocs/omr_test/omr_test_timer/omr_test_timer_bloc.h"

#include "app/blocs/omr_test/omr/omr_test_bloc.h"
#include "app/blocs/omr_test/omr_test_timer/omr_question_times.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/number_parse.h"

namespace {

// The seconds the attempt of `record` has: its stored seconds left on a
// resume, when it has some, else its whole time.
qint64 omrBudgetSeconds(const TestOmrModel& record, bool resume)
{
    if (resume && !record.timeRemaining.isEmpty()) {
        if (const std::optional<qint64> left = tk::parseInteger(record.timeRemaining))
            return *left;
        throw tk::FormatError("expected whole seconds", "timeRemaining");
    }
    if (const std::optional<qint64> minutes = tk::parseInteger(record.time))
        return *minutes * 60;
    throw tk::FormatError("expected a whole number of minutes", "time");
}

} // namespace

OmrTestTimerBloc::OmrTestTimerBloc(OmrTestBloc& attempt, OmrQuestionTimes& times)
    : Bloc(OmrTestTimerInitial{}), m_attempt(attempt), m_times(times)
{
    on<StartTimer>([this](StartTimer event, Emit) -> QCoro::Task<> {
        start(event);
        co_return;
    });
    on<UpdateTestTime>([this](UpdateTestTime event, Emit emit) -> QCoro::Task<> {
        tick(event, emit);
        co_return;
    });
    on<StopTimer>([this](StopTimer, Emit emit) -> QCoro::Task<> {
        stop();
        emit(TimeReset{});
        co_return;
    });
    m_attemptFailures = attempt.subscribe([this](const OmrTestState& state) {
        if (std::holds_alternative<OmrTestError>(state) && m_timer)
            add(StopTimer{});
    });
}

void OmrTestTimerBloc::start(const StartTimer& event)
{
    const qint64 budget = omrBudgetSeconds(*event.record, event.resume);
    stop();
    m_record = event.record;
    m_countdown.emplace(QList<qint64>{budget});
    m_secondsLeft = budget;
    const quint64 number = ++m_countdownNumber;
    m_timer = std::make_unique<QuorvelTimer>([this, number] { add(UpdateTestTime{.countdown = number}); });
}

void OmrTestTimerBloc::tick(const UpdateTestTime& event, Emit& emit)
{
    if (event.countdown != m_countdownNumber || !m_record)
        return;
    const qint64 left = m_countdown->remainingSeconds();
    if (left < 1) {
        stop();
        emit(TimeOver{});
        return;
    }
    if (const auto* shown = std::get_if<QuestionLoaded>(&m_attempt.state()))
        m_times.add(shown->position, m_secondsLeft - left);
    m_secondsLeft = left;
    // Only while the attempt is open: not before the server started it, nor
    // once it is being submitted.
    if (m_attempt.openAttempt() == m_record)
        (void)LocalRepo().updateTestOmrModelById(m_record->copyWith(QString::number(left)));
    emit(TimeUpdated{.secondsLeft = left});
}

void OmrTestTimerBloc::stop()
{
    m_record.reset();
    m_countdown.reset();
    // Stopped, not destroyed: the last tick stops it from inside its own
    // callback. The next start replaces it.
    if (m_timer)
        m_timer->pause();
}
