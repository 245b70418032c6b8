#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_maker_home/test_maker_home_event.h"
#include "app/blocs/test_maker_home/test_maker_home_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the test maker's series list: one reply, no
// paging. Its last state stays between visits; every visit loads anew.
class TestMakerHomeBloc final : public tk::Bloc<TestMakerHomeEvent, TestMakerHomeState> {
public:
    explicit TestMakerHomeBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TestMakerHomeState>;

    QCoro::Task<> loadTestSeries(Emit emit);

    NetworkHelper m_networkHelper;
};
