#pragma once

#include "toolkit/bloc/cubit.h"

#include <utility>

// A value that widgets follow: whoever holds it sets it, and every widget
// subscribed (or a tk::BlocBuilder over it) hears of each change. Setting an
// equal value is no change.
template<typename T>
class ObservableValue final : public tk::Cubit<T> {
public:
    explicit ObservableValue(T initial) : tk::Cubit<T>(std::move(initial)) {}

    [[nodiscard]] const T& value() const { return this->state(); }
    void set(T next) { this->emit(std::move(next)); }
};

// A flag whose every flip asks the widgets that follow it to render again.
class ReloadFlag final {
public:
    [[nodiscard]] ObservableValue<bool>& flips() { return m_flag; }
    void flip() { m_flag.set(!m_flag.value()); }

private:
    ObservableValue<bool> m_flag{false};
};
