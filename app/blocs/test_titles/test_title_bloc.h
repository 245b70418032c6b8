#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_titles/test_title_event.h"
#include "app/blocs/test_titles/test_title_state.h"
#include "toolkit/bloc/bloc.h"

// Loads the timed, PDF and subjective tests of one series and subject, in
// server order, with the remote configuration's test section that lays out
// their tabs. The app-wide instance serves the series screen and the result
// dialog, which reloads the list after a submission. Loads run concurrently;
// the one that ends last decides the state. One test that breaks its
// record's rules fails the whole load.
class TestTitleBloc final : public tk::Bloc<TestTitleEvent, TestTitleState> {
public:
    explicit TestTitleBloc(NetworkHelper networkHelper);

private:
    QCoro::Task<> loadTestTitle(LoadTestTitle event, tk::Emitter<TestTitleState> emit);

    NetworkHelper m_networkHelper;
};
