#include "app/helpers/debouncer.h"

#include <utility>

Debouncer::Debouncer(std::chrono::milliseconds delay) : m_timer(delay)
{}

Debouncer::~Debouncer()
{
    cancel();
}

void Debouncer::cancel()
{
    m_timer.cancel();
    dropPending();
}

tk::Completer<bool>::Future Debouncer::turn()
{
    auto next = std::make_shared<tk::Completer<bool>>();
    // The superseded call is released only once the new one is in place: its
    // caller resumes right here and may call again.
    const std::shared_ptr<tk::Completer<bool>> superseded = std::exchange(m_pending, next);
    m_timer.run([this] {
        if (const std::shared_ptr<tk::Completer<bool>> due = std::exchange(m_pending, {}))
            due->complete(true);
    });
    if (superseded)
        superseded->complete(false);
    return next->future();
}

void Debouncer::dropPending()
{
    if (const std::shared_ptr<tk::Completer<bool>> dropped = std::exchange(m_pending, {}))
        dropped->complete(false);
}
