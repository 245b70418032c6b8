#include "app/blocs/on_player_controls/on_player_controls_bloc.h"

namespace {

template<typename Jump>
auto emitFreshJump()
{
    return [](auto, tk::Emitter<OnPlayerControlsState> emit) -> QCoro::Task<> {
        emit(OnPlayerControlsInitial{});
        emit(Jump{});
        co_return;
    };
}

} // namespace

OnPlayerControlsBloc::OnPlayerControlsBloc() : Bloc(OnPlayerControlsInitial{})
{
    on<SeekForward>(emitFreshJump<SeekForwardState>());
    on<SeekBackward>(emitFreshJump<SeekBackwardState>());
}
