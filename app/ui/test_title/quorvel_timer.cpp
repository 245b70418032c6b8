/*
 * Runs the callback through an inner periodic timer, which a resume after a pause replaces with a
 * new one.
 */
#include "app/ui/test_title/quorvel_timer.h"

QuorvelTimer::QuorvelTimer(std::function<void()> callback) : m_callback(std::move(callback))
{
    start();
}

void QuorvelTimer::start()
{
    m_periodic = tk::periodic(kPeriod, m_callback);
}

void QuorvelTimer::pause()
{
    if (m_periodic)
        m_periodic->cancel();
}

void QuorvelTimer::resume()
{
    // A running timer is left alone, so its current second is not begun again.
    if (!m_cancelled && m_periodic && !m_periodic->isActive())
        start();
}

void QuorvelTimer::cancel()
{
    m_cancelled = true;
    m_periodic.reset();
}

bool QuorvelTimer::isActive() const
{
    return m_periodic && m_periodic->isActive();
}
