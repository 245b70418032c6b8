#pragma once

#include "app/blocs/test_series/is_attempted/is_attempted_event.h"
#include "app/blocs/test_series/is_attempted/is_attempted_state.h"
#include "toolkit/bloc/bloc.h"

class AttemptJournal;

// The app-wide "attempted" flags of the running attempt, one per fetched
// question, read by the exam's must-attempt rule. Each change is committed
// to the answer journal with the paper's. A number outside the list is
// refused: the list stays and the error goes to the uncaught-error handler.
class IsAttemptedBloc final : public tk::Bloc<IsAttemptedEvent, IsAttemptedState> {
public:
    explicit IsAttemptedBloc(AttemptJournal& journal);

private:
    using Emit = tk::Emitter<IsAttemptedState>;

    QCoro::Task<> loadInitialList(InitiateListEvent event, Emit emit);
    QCoro::Task<> isQuestionAttempted(MarkQuestionAsAttempted event, Emit emit);

    AttemptJournal& m_journal;
    std::shared_ptr<QList<bool>> m_flags;
};
