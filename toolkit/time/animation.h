#pragma once

#include "toolkit/time/clock.h"

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

namespace tk {

// Whether transitions run over time. Tests switch them off so every push and
// pop lands at once; an animation started while they are off jumps to its end.
void setAnimationsEnabled(bool enabled);
[[nodiscard]] bool animationsEnabled();

// Linear progress from 0 to 1 over a duration on the toolkit clock, so a fake
// clock drives it exactly: a tick about every frame and a last one, with 1,
// when the duration is up.
class Animation final {
public:
    using Tick = std::function<void(double progress)>;

    Animation(std::chrono::milliseconds duration, Tick tick, std::function<void()> finished);
    Q_DISABLE_COPY_MOVE(Animation)

    // Starts from 0, or ends at once when animations are off. `finished` is
    // the last thing called and may destroy the animation.
    void start();
    // Stops without calling `finished`.
    void stop();
    [[nodiscard]] bool isRunning() const { return m_end && m_end->isActive(); }

private:
    void finish();

    std::chrono::milliseconds m_duration;
    Tick m_tick;
    std::function<void()> m_finished;
    int m_frames = 0;
    std::unique_ptr<Timer> m_frameTimer;
    std::unique_ptr<Timer> m_end;
};

} // namespace tk
