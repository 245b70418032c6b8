/*
 * Turns each move event into a state with the same number; no range is checked here, so the sender
 * answers for it.
 */
#include "app/blocs/test_series/question_number/question_number_bloc.h"

QuestionNumberBloc::QuestionNumberBloc()
    : tk::Bloc<QuestionNumberEvent, QuestionNumberState>(CurrentQuestionNumberState{})
{
    on<UpdateCurrentQuestionNumberEvent>(
        [](UpdateCurrentQuestionNumberEvent event, tk::Emitter<QuestionNumberState> emit) -> QCoro::Task<> {
            emit(CurrentQuestionNumberState{.questionNumber = event.currQuestionNumber});
            co_return;
        });
}
