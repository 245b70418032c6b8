#pragma once

#include "app/blocs/hand_raise/hand_raise_event.h"
#include "app/blocs/hand_raise/hand_raise_state.h"
#include "toolkit/bloc/bloc.h"

#include <cstdint>

// A student's request to speak in a live class and its voice call; one for
// the whole app. A request is written only with the microphone granted; a
// refused microphone shows the settings dialog and changes nothing. A failed
// request or activation (no signed-in user, no room or token) is logged and
// leaves the state as it was.
class HandRaiseBloc final : public tk::Bloc<HandRaiseEvent, HandRaiseState> {
public:
    HandRaiseBloc();

private:
    using Emit = tk::Emitter<HandRaiseState>;

    QCoro::Task<> requestHandRaise(RequestHandRaise event, Emit emit);
    QCoro::Task<> activateHandRaise(ActivateHandRaise event, Emit emit);

    // Raised by each reset: an activation still reading when the player
    // closed must not bring its call back under the next one.
    std::uint64_t m_generation = 0;
};
