#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/recorded_player/recorded_player_event.h"
#include "app/blocs/recorded_player/recorded_player_state.h"
#include "toolkit/bloc/bloc.h"

// The view limit and the watch-time report of recorded videos, shared by
// every player screen. A check that fails in any way (refused, unreadable,
// no connection) means the video may not be watched. A report that fails is
// logged and changes nothing: the watching is over by then, and a failed
// report is no reason to close anything. Requests run concurrently; each
// state names the screen it answers.
class RecordedPlayerBloc final : public tk::Bloc<RecordedPlayerEvent, RecordedPlayerState> {
public:
    explicit RecordedPlayerBloc(NetworkHelper networkHelper);

    // A fresh id for a player screen that opens, never 0 and never handed
    // out twice in the process.
    [[nodiscard]] static quint64 nextScreenId();

private:
    using Emit = tk::Emitter<RecordedPlayerState>;

    QCoro::Task<> checkVideoRestriction(CheckVideoRestriction event, Emit emit);
    QCoro::Task<> enableVideo(ViewVideoWithoutRestriction event, Emit emit);
    QCoro::Task<> updateVideoWatchTime(UpdateVideoWatchTime event, Emit emit);

    NetworkHelper m_networkHelper;
};
