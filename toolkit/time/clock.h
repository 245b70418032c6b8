#pragma once

#include <QDateTime>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace tk {

// A running timer. Destroying the handle cancels it, so an owner that keeps its
// timers as members can never be called back after it is gone.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

// The source of time for everything the app times. Tests install a fake
// (tests/support/fake_clock.h) and move time by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock time, in local time.
    [[nodiscard]] virtual QDateTime now() const = 0;

    // Time since an arbitrary fixed start that only moves forward: a change
    // of the wall clock leaves it alone, and it goes on counting while the
    // machine sleeps, so a span measured on it is the time that really passed.
    [[nodiscard]] virtual std::chrono::milliseconds monotonic() const = 0;

    // Calls `callback` after `interval`, and again every `interval` when
    // `repeating`. Exceptions from the callback go to the uncaught-error handler.
    [[nodiscard]] virtual std::unique_ptr<Timer> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                            std::function<void()> callback) = 0;
};

// The process clock: the system clock unless a test installed another.
[[nodiscard]] Clock& clock();
// Installs `replacement` (not owned); nullptr goes back to the system clock.
void setClock(Clock* replacement);

[[nodiscard]] inline QDateTime now()
{
    return clock().now();
}

[[nodiscard]] inline std::chrono::milliseconds monotonic()
{
    return clock().monotonic();
}

[[nodiscard]] std::unique_ptr<Timer> singleShot(std::chrono::milliseconds interval, std::function<void()> callback);
[[nodiscard]] std::unique_ptr<Timer> periodic(std::chrono::milliseconds interval, std::function<void()> callback);

// Completes after `interval` on the process clock.
QCoro::Task<> delay(std::chrono::milliseconds interval);

} // namespace tk
