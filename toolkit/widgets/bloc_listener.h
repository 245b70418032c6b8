#pragma once

#include "toolkit/bloc/bloc_base.h"
#include "toolkit/bloc/state_filter.h"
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
    using Filter = typename StateFilter<State>::Predicate;

    BlocListener(BlocBase<State>& bloc, Listener listener, Filter listenWhen = {}, QObject* parent = nullptr)
        : QObject(parent),
          m_listener(std::move(listener)),
          m_listenWhen(std::move(listenWhen), bloc.state()),
          m_subscription(bloc.subscribe([this](const State& state) { receive(state); }))
    {}

private:
    void receive(const State& state)
    {
        if (m_listenWhen.accept(state))
            m_listener(state);
    }

    Listener m_listener;
    StateFilter<State> m_listenWhen;
    Subscription m_subscription;
};

template<typename State, typename... Rest>
BlocListener(BlocBase<State>&, Rest&&...) -> BlocListener<State>;

} // namespace tk
