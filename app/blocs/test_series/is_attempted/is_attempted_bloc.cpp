/*
 * Keeps one shared list of flags that both handlers change, announce and then write to the
 * journal. A start event replaces the list and a mark event changes the current one in place, so
 * the start has to come first: until then the list is empty and each number is refused.
 */
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"

#include "app/blocs/test_series/attempt_journal/attempt_journal.h"

#include <stdexcept>
#include <string>

IsAttemptedBloc::IsAttemptedBloc(AttemptJournal& journal)
    : tk::Bloc<IsAttemptedEvent, IsAttemptedState>(IsQuestionAttemptedState{}),
      m_journal(journal),
      m_flags(std::get<IsQuestionAttemptedState>(state()).flags)
{
    on<InitiateListEvent>([this](InitiateListEvent event, Emit emit) { return loadInitialList(event, emit); });
    on<MarkQuestionAsAttempted>(
        [this](MarkQuestionAsAttempted event, Emit emit) { return isQuestionAttempted(event, emit); });
}

QCoro::Task<> IsAttemptedBloc::loadInitialList(InitiateListEvent event, Emit emit)
{
    const qsizetype count = qMax<qsizetype>(event.count, 0);
    m_flags = std::make_shared<QList<bool>>(m_journal.resumedAttempted(count).value_or(QList<bool>(count, false)));
    emit(IsQuestionAttemptedState{.flags = m_flags});
    m_journal.recordAttempted(*m_flags);
    (void)co_await m_journal.commit();
}

QCoro::Task<> IsAttemptedBloc::isQuestionAttempted(MarkQuestionAsAttempted event, Emit emit)
{
    // Checked before the list is touched, so a refused number changes, announces and records
    // nothing. With 5 flags the numbers 1 to 5 pass, and 5 lands at index 4.
    if (event.questionNumber < 1 || event.questionNumber > m_flags->size())
        throw std::out_of_range("question " + std::to_string(event.questionNumber) + " is not among the " +
                                std::to_string(m_flags->size()) + " attempted flags");
    (*m_flags)[qsizetype(event.questionNumber - 1)] = event.attempted;
    emit(IsQuestionAttemptedState{.flags = m_flags});
    m_journal.recordAttempted(*m_flags);
    (void)co_await m_journal.commit();
}
