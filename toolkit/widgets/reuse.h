#pragma once

#include <QWidget>

#include <typeinfo>
#include <utility>

namespace tk {

// For builders: the widget built last time when it is exactly a `W`, so a
// rebuild updates it in place; otherwise a new `W` made from `args`.
//
//     [](const CounterState& state, QWidget* current) {
//         auto* label = tk::reuse<QLabel>(current);
//         label->setText(QString::number(state.count));
//         return label;
//     }
template<typename W, typename... Args>
[[nodiscard]] W* reuse(QWidget* current, Args&&... args)
{
    if (current && typeid(*current) == typeid(W))
        return static_cast<W*>(current);
    return new W(std::forward<Args>(args)...);
}

} // namespace tk
