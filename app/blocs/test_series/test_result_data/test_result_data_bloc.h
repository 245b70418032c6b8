#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_series/test_result_data/test_result_data_event.h"
#include "app/blocs/test_series/test_result_data/test_result_data_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller that fetches a test's stored attempt
// ("Test_Series/test_attempt_with_urls") for the result dialog.
class TestResultDataBloc final : public tk::Bloc<TestResultDataEvent, TestResultDataState> {
public:
    explicit TestResultDataBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TestResultDataState>;

    QCoro::Task<> getTestResultData(GetTestResultDataEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
