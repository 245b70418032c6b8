#pragma once

#include "tests/support/wait.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace ts {

// Sends `events` back to back and gives the states `bloc` emitted once
// `count` have come and nothing more followed for a moment.
template<typename Bloc>
std::vector<typename Bloc::StateType> statesAfter(Bloc& bloc, const std::vector<typename Bloc::EventType>& events,
                                                  std::size_t count)
{
    const tk::BlocRecorder<typename Bloc::StateType> recorder(bloc);
    for (const auto& event : events)
        bloc.add(event);
    (void)waitFor([&recorder, count] { return recorder.states().size() >= count; });
    (void)waitFor([] { return false; }, std::chrono::milliseconds(50));
    return recorder.states();
}

} // namespace ts
