#pragma once

#include "app/blocs/broadcast/broadcast_event.h"
#include "app/blocs/broadcast/broadcast_state.h"
#include "toolkit/bloc/bloc.h"

// The help chat's copy of the institute's broadcasts. Each help chat page
// makes its own and syncs once when its body is first built; the stored sync
// time keeps a broadcast from being copied twice. In review mode nothing is
// read or copied.
class BroadcastBloc final : public tk::Bloc<BroadcastEvent, BroadcastState> {
public:
    BroadcastBloc();

private:
    using Emit = tk::Emitter<BroadcastState>;

    static QCoro::Task<> syncBroadcastMessages(SyncBroadcastMessages event, Emit emit);
};
