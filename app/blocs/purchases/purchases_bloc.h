#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/purchases/purchases_event.h"
#include "app/blocs/purchases/purchases_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the signed-in user's purchases: every load
// shows the spinner, then the whole list as the server has it now (no list
// or an empty one is PurchasesNoData), or PurchasesError with the failure's
// text.
class PurchasesBloc final : public tk::Bloc<PurchasesEvent, PurchasesState> {
public:
    explicit PurchasesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<PurchasesState>;

    NetworkHelper m_networkHelper;
};
