#include "toolkit/time/debouncer.h"

#include <utility>

namespace tk {

Debouncer::Debouncer(std::chrono::milliseconds delay) : m_delay(delay)
{}

void Debouncer::run(std::function<void()> action)
{
    m_action = std::move(action);
    m_timer = singleShot(m_delay, [this] {
        // The action may destroy this debouncer or hand it the next action.
        const auto action = std::exchange(m_action, {});
        action();
    });
}

void Debouncer::cancel()
{
    m_timer.reset();
    m_action = {};
}

bool Debouncer::isPending() const
{
    return m_timer && m_timer->isActive();
}

} // namespace tk
