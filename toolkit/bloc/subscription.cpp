/*
 * Runs the held callback at most once, handing it on when moved.
 */
#include "toolkit/bloc/subscription.h"

#include <utility>

namespace tk {

Subscription::Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel))
{}

// A moved-from std::function is unspecified, so the exchange empties it.
Subscription::Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {}))
{}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_cancel = std::exchange(other.m_cancel, {});
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    // Emptied first, so a re-entrant cancel() finds nothing to run.
    if (const auto cancel = std::exchange(m_cancel, {}))
        cancel();
}

} // namespace tk
