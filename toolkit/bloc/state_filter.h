#pragma once

#include <functional>
#include <utility>

namespace tk {

// The "when" filter of builders and listeners: decides for each delivered
// state, given the state delivered before it, whether to react. Every state
// becomes the next one's "previous", whether it passed or not.
template<typename State>
class StateFilter final {
public:
    using Predicate = std::function<bool(const State& previous, const State& current)>;

    StateFilter(Predicate predicate, State initial) : m_predicate(std::move(predicate)), m_previous(std::move(initial))
    {}

    [[nodiscard]] bool accept(const State& state)
    {
        const bool wanted = !m_predicate || m_predicate(m_previous, state);
        m_previous = state;
        return wanted;
    }

private:
    Predicate m_predicate;
    State m_previous;
};

} // namespace tk
