#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_result/test_result_event.h"
#include "app/blocs/test_result/test_result_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the server's analysis of a test (marks
// distribution, rank predictor, topper and average). Each load runs to its
// end: with several in flight, the one that finishes last sets the state.
class TestResultBloc final : public tk::Bloc<TestResultEvent, TestResultState> {
public:
    explicit TestResultBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TestResultState>;

    QCoro::Task<> loadTestResult(LoadTestResult event, Emit emit);

    NetworkHelper m_networkHelper;
};
