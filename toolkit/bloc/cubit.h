#pragma once

#include "toolkit/bloc/bloc_base.h"

#include <utility>

namespace tk {

// A controller driven by its own methods, which call `emit`.
template<typename State>
class Cubit : public BlocBase<State> {
public:
    explicit Cubit(State initial) : BlocBase<State>(std::move(initial)) {}
};

} // namespace tk
