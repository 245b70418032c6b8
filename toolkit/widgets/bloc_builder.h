#pragma once

#include "toolkit/bloc/bloc_base.h"
#include "toolkit/bloc/state_filter.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/child_slot.h"

#include <functional>
#include <utility>

namespace tk {

// Rebuilds its subtree from each state a controller delivers: the builder is
// called with the state and the widget it returned last time (null at
// first) and returns the widget to show. Returning the same widget, updated,
// keeps it (see tk::reuse); returning another replaces it. With `buildWhen`,
// only states for which it holds, given the state received before, rebuild.
//
// This is a state repaint, not a page build: a screen sends the events it
// sends "when its page is built" from its own build, never from a builder.
template<typename State>
class BlocBuilder final : public ChildSlot {
public:
    using Build = std::function<QWidget*(const State& state, QWidget* current)>;
    using Filter = typename StateFilter<State>::Predicate;

    BlocBuilder(BlocBase<State>& bloc, Build build, Filter buildWhen = {}, QWidget* parent = nullptr)
        : ChildSlot(parent), m_build(std::move(build)), m_buildWhen(std::move(buildWhen), bloc.state())
    {
        rebuild(bloc.state());
        m_subscription = bloc.subscribe([this](const State& state) { receive(state); });
    }

private:
    void receive(const State& state)
    {
        if (m_buildWhen.accept(state))
            rebuild(state);
    }

    void rebuild(const State& state) { setChild(m_build(state, child())); }

    Build m_build;
    StateFilter<State> m_buildWhen;
    Subscription m_subscription;
};

template<typename State, typename... Rest>
BlocBuilder(BlocBase<State>&, Rest&&...) -> BlocBuilder<State>;

} // namespace tk
