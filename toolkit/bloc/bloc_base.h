#pragma once

#include "toolkit/bloc/bloc_core.h"
#include "toolkit/bloc/emitter.h"
#include "toolkit/bloc/listener_list.h"
#include "toolkit/bloc/subscription.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tk {

// The state half shared by Cubit and Bloc: the current state, emitting and
// observing. States are values; a state equal to the current one is dropped,
// so observers only hear of changes.
template<typename State>
class BlocBase : public BlocCore {
public:
    using StateType = State;

    ~BlocBase() override { close(); }

    [[nodiscard]] const State& state() const { return m_state; }

    // Calls `listener` with each state emitted from now on, in order; the
    // current state is not replayed.
    [[nodiscard]] Subscription subscribe(std::function<void(const State&)> listener)
    {
        return m_listeners.add(std::move(listener));
    }

    // Stops the controller: observers are dropped and later emits, also from
    // handlers still running, are ignored.
    void close() override
    {
        markClosed();
        m_listeners.close();
    }

protected:
    explicit BlocBase(State initial) : m_state(std::move(initial)) {}

    void emit(State next)
    {
        if (isClosed() || next == m_state)
            return;
        m_state = std::move(next);
        // An observer that emits in turn must not overtake the state it is
        // being told about: its state waits until every observer heard this one.
        if (m_delivering) {
            m_undelivered.push_back(m_state);
            return;
        }
        m_delivering = true;
        State delivering = m_state;
        std::size_t queued = 0;
        for (;;) {
            if (!m_listeners.notify(delivering))
                return; // closed or destroyed by an observer
            if (queued == m_undelivered.size())
                break;
            delivering = std::move(m_undelivered[queued++]);
        }
        m_undelivered.clear();
        m_delivering = false;
    }

    [[nodiscard]] Emitter<State> emitter() { return Emitter<State>(this, lifetime()); }

private:
    friend class Emitter<State>;

    State m_state;
    ListenerList<State> m_listeners;
    std::vector<State> m_undelivered;
    bool m_delivering = false;
};

} // namespace tk
