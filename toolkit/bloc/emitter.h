#pragma once

#include "toolkit/bloc/bloc_core.h"

#include <memory>
#include <utility>

namespace tk {

template<typename State>
class BlocBase;

// What a handler emits through. It stays valid after the controller is closed
// or destroyed: emitting then does nothing, and `isDone()` tells a handler
// resumed after a wait that it must stop without touching the controller.
template<typename State>
class Emitter final {
public:
    void operator()(State state) const
    {
        if (!m_lifetime->closed)
            m_target->emit(std::move(state));
    }

    [[nodiscard]] bool isDone() const { return m_lifetime->closed; }

private:
    friend class BlocBase<State>;

    Emitter(BlocBase<State>* target, std::shared_ptr<const BlocLifetime> lifetime)
        : m_target(target), m_lifetime(std::move(lifetime))
    {}

    BlocBase<State>* m_target;
    std::shared_ptr<const BlocLifetime> m_lifetime;
};

} // namespace tk
