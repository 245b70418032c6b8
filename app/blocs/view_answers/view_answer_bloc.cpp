/*
 * Handles LoadAnswer by handing the shared load step a loading state, the request and two
 * functions that turn its reply or failure into a state.
 */
#include "app/blocs/view_answers/view_answer_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "toolkit/json/json.h"

#include <utility>

ViewAnswerBloc::ViewAnswerBloc(NetworkHelper networkHelper)
    : tk::Bloc<ViewAnswerEvent, ViewAnswerState>(ViewAnswerInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadAnswer>([this](LoadAnswer event, Emit emit) { return loadAnswersList(std::move(event), std::move(emit)); });
}

QCoro::Task<> ViewAnswerBloc::loadAnswersList(LoadAnswer event, Emit emit)
{
    // This is not a coroutine, so its parameters end on return; the request closure therefore owns
    // copies of the client and the event instead of reading `this`.
    return bloc_steps::loadThen(
        std::move(emit), ViewAnswerState(ViewAnswerLoading{}),
        [api = m_networkHelper, event = std::move(event)] {
            tk::Json body = {{"parent_id", event.parentId}, {"question_id", event.questionId}};
            return api.postViewAnswer(std::move(body));
        },
        [](AnswerVideoDetails answer) -> ViewAnswerState { return ViewAnswerLoaded{std::move(answer)}; },
        [](const std::exception_ptr& error) -> ViewAnswerState {
            return ViewAnswerError{.message = QString::fromStdString(tk::describeError(error))};
        });
}
