#include "app/screens/test_series/subjects_request.h"

#include "app/blocs/test_series/test_series_bloc.h"

template<typename Loaded, typename Request>
void SubjectsRequest::listenThenSend(TestSeriesBloc& bloc, const Request& request, Answer answer)
{
    m_answer = std::move(answer);
    // Listening starts before the request goes, so an answer the controller
    // gives at once is not missed. Both kinds share the none and failure
    // states.
    m_subscription = bloc.subscribe([this](const TestSeriesState& state) {
        if (!std::holds_alternative<Loaded>(state) && !std::holds_alternative<TestSeriesSubjectNoData>(state) &&
            !std::holds_alternative<TestSeriesSubjectError>(state))
            return;
        // The answer may destroy this request with its screen: nothing of it
        // is touched once the answer runs.
        const Answer answered = std::move(m_answer);
        m_answer = nullptr;
        m_subscription.cancel();
        answered(state);
    });
    bloc.add(request);
}

void SubjectsRequest::send(TestSeriesBloc& bloc, const LoadTestSeriesSubjects& request, Answer answer)
{
    listenThenSend<TestSeriesSubjectLoaded>(bloc, request, std::move(answer));
}

void SubjectsRequest::send(TestSeriesBloc& bloc, const LoadTestSeriesById& request, Answer answer)
{
    listenThenSend<TestSeriesByIdLoaded>(bloc, request, std::move(answer));
}
