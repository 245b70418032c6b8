#pragma once

#include "app/blocs/on_player_controls/on_player_controls_event.h"
#include "app/blocs/on_player_controls/on_player_controls_state.h"
#include "toolkit/bloc/bloc.h"

// Turns the controls' jump requests into jump states for the seek overlay on
// screen. Each request emits the initial state first, so two requests the
// same way are two fresh states, and each leads to one jump.
class OnPlayerControlsBloc final : public tk::Bloc<OnPlayerControlsEvent, OnPlayerControlsState> {
public:
    OnPlayerControlsBloc();
};
