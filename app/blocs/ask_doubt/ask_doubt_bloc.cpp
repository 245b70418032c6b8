/*
 * Turns a picture's URL into one request to the doubt service, by handing the call and the two
 * ways to read its result to bloc_steps::loadThen, which emits the states in order.
 */
#include "app/blocs/ask_doubt/ask_doubt_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "toolkit/json/json.h"

#include <utility>

AskDoubtBloc::AskDoubtBloc(NetworkHelper networkHelper)
    : tk::Bloc<AskDoubtEvent, AskDoubtState>(AskDoubtInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadApi>([this](LoadApi event, Emit emit) { return loadAnswersList(std::move(event), std::move(emit)); });
}

QCoro::Task<> AskDoubtBloc::loadAnswersList(LoadApi event, Emit emit)
{
    // The call holds its own copy of the API client and the URL instead of `this`, so it needs
    // nothing from the controller.
    return bloc_steps::loadThen(
        std::move(emit), AskDoubtState(AskDoubtLoading{}),
        [api = m_networkHelper, imageUrl = std::move(event.imageUrl)] {
            tk::Json body = {{"image_url", imageUrl}};
            return api.postDoubt(std::move(body));
        },
        [](DoubtnutQuestionData question) -> AskDoubtState {
            // A reply without matches is still a successful request, so it is told apart here and
            // not in the failure step.
            if (question.matchedQuestions.isEmpty())
                return AskDoubtNoData{};
            return AskDoubtLoaded{std::move(question)};
        },
        [](const std::exception_ptr& error) -> AskDoubtState {
            return AskDoubtError{.message = QString::fromStdString(tk::describeError(error))};
        });
}
