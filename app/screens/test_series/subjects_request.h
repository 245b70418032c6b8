#pragma once

#include "app/blocs/test_series/test_series_event.h"
#include "app/blocs/test_series/test_series_state.h"
#include "toolkit/bloc/subscription.h"

#include <QString>

#include <functional>

class TestSeriesBloc;

// One subjects or by-id request of a screen on the shared test series
// controller, whose states carry no mark of the screen that asked: the first
// result of the request's kind after it was sent (the subjects, none or a
// failure; the series, none or a failure) is this screen's answer, handed to
// `answer` once; other states, and every result while none is pending, are
// left alone. A new request replaces a pending one. The answer may close the
// screen that owns the request.
class SubjectsRequest final {
public:
    using Answer = std::function<void(const TestSeriesState& result)>;

    SubjectsRequest() = default;
    Q_DISABLE_COPY_MOVE(SubjectsRequest)

    void send(TestSeriesBloc& bloc, const LoadTestSeriesSubjects& request, Answer answer);
    void send(TestSeriesBloc& bloc, const LoadTestSeriesById& request, Answer answer);

    [[nodiscard]] bool pending() const { return static_cast<bool>(m_answer); }

private:
    template<typename Loaded, typename Request>
    void listenThenSend(TestSeriesBloc& bloc, const Request& request, Answer answer);

    Answer m_answer;
    tk::Subscription m_subscription;
};
