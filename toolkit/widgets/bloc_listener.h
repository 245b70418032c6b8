#pragma once

#include "toolkit/bloc/bloc_base.h"
#include "toolkit/bloc/subscription.h"

#include <QObject>

#include <functional>
#include <utility>

namespace tk {

// One-off reactions to states (navigate, show a message): calls `listener`
// for each state delivered after it was made, never for the state present at
// subscription. With `listenWhen`, only states for which it holds, given the
// state received before. Parent it to the screen it acts for, so it goes
// with the screen.
template<typename State>
class BlocListener final : public QObject {
public:
    using Listener = std::function<void(const State& state)>;
    using Filter = std::function<bool(const State& previous, const State& current)>;

    BlocListener(BlocBase<State>& bloc, Listener listener, Filter listenWhen = {}, QObject* parent = nullptr)
        : QObject(parent),
          m_listener(std::move(listener)),
          m_listenWhen(std::move(listenWhen)),
          m_previous(bloc.state()),
          m_subscription(bloc.subscribe([this](const State& state) { receive(state); }))
    {}

private:
    void receive(const State& state)
    {
        const bool wanted = !m_listenWhen || m_listenWhen(m_previous, state);
        m_previous = state;
        if (wanted)
            m_listener(state);
    }

    Listener m_listener;
    Filter m_listenWhen;
    State m_previous;
    Subscription m_subscription;
};

template<typename State, typename... Rest>
BlocListener(BlocBase<State>&, Rest&&...) -> BlocListener<State>;

} // namespace tk
