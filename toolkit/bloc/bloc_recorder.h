#pragma once

#include "toolkit/bloc/bloc_base.h"
#include "toolkit/bloc/subscription.h"

#include <QtGlobal>

#include <vector>

namespace tk {

// Records every state a controller emits from now on, for tests that compare
// the sequence with the expected one.
template<typename State>
class BlocRecorder final {
public:
    explicit BlocRecorder(BlocBase<State>& bloc)
        : m_subscription(bloc.subscribe([this](const State& state) { m_states.push_back(state); }))
    {}
    Q_DISABLE_COPY_MOVE(BlocRecorder)

    [[nodiscard]] const std::vector<State>& states() const { return m_states; }

private:
    std::vector<State> m_states;
    Subscription m_subscription;
};

} // namespace tk
