#pragma once

#include "toolkit/time/clock.h"

#include <functional>
#include <memory>

// A one-second periodic timer that can be paused and resumed, and cancelled
// for good. Used by the exam countdown and by the OMR tests' timer.
//
// A pause drops the running period, so a resume starts a fresh second: the
// first tick after a resume comes one full second after it. Once cancelled
// it never ticks again, whatever is asked of it.
class QuorvelTimer final : public tk::Timer {
public:
    static constexpr std::chrono::seconds kPeriod{1};

    // Starts at once.
    explicit QuorvelTimer(std::function<void()> callback);

    void pause();
    // Starts a fresh period when paused; nothing when running or cancelled.
    void resume();
    void cancel() override;
    [[nodiscard]] bool isActive() const override;
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }

private:
    void start();

    std::function<void()> m_callback;
    std::unique_ptr<tk::Timer> m_periodic;
    bool m_cancelled = false;
};
