#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/testpass_purchase/test_pass_purchase_event.h"
#include "app/blocs/testpass_purchase/test_pass_purchase_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the test pass on offer: the cached record, or
// the test-pass API's on a reload. Any failure ends in TestPassError.
class TestPassPurchaseBloc final : public tk::Bloc<TestPassPurchaseEvent, TestPassPurchaseState> {
public:
    explicit TestPassPurchaseBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TestPassPurchaseState>;

    NetworkHelper m_networkHelper;
};
