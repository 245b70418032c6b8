#include "toolkit/time/animation.h"

#include <algorithm>

namespace tk {
namespace {

constexpr std::chrono::milliseconds kFrame{16};

bool& enabledFlag()
{
    static bool enabled = true;
    return enabled;
}

} // namespace

void setAnimationsEnabled(bool enabled)
{
    enabledFlag() = enabled;
}

bool animationsEnabled()
{
    return enabledFlag();
}

Animation::Animation(std::chrono::milliseconds duration, Tick tick, std::function<void()> finished)
    : m_duration(duration), m_tick(std::move(tick)), m_finished(std::move(finished))
{}

void Animation::start()
{
    stop();
    if (!animationsEnabled() || m_duration <= std::chrono::milliseconds::zero()) {
        finish();
        return;
    }
    m_tick(0.0);
    // Frames are counted rather than read off the wall clock, which may jump.
    m_frameTimer = periodic(kFrame, [this] {
        ++m_frames;
        m_tick(std::min(1.0, double((kFrame * m_frames).count()) / double(m_duration.count())));
    });
    m_end = singleShot(m_duration, [this] { finish(); });
}

void Animation::stop()
{
    m_frameTimer.reset();
    m_end.reset();
    m_frames = 0;
}

void Animation::finish()
{
    m_frameTimer.reset();
    // Cancelled, not destroyed: this may run inside the end timer's callback.
    if (m_end)
        m_end->cancel();
    m_tick(1.0);
    m_finished();
}

} // namespace tk
