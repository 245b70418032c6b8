/*
 * Supplies time and timers through one replaceable process-wide clock, with a system clock as the
 * fallback. Timers and delays started through the free functions ask for the current clock at each
 * call, so a replacement affects later calls while timers already running stay with the clock that
 * made them. Owning the returned handle is what keeps a timer alive.
 */
#include "toolkit/time/clock.h"

#include "toolkit/async/completer.h"
#include "toolkit/async/uncaught_error.h"

#include <QTimer>

#include <time.h>

namespace tk {
namespace {

class SystemTimer final : public Timer {
public:
    SystemTimer(std::chrono::milliseconds interval, bool repeating, std::function<void()> callback)
        : m_callback(std::move(callback))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(!repeating);
        m_timer.setInterval(interval);
        // The timer is its own context object, so the connection ends with it and the captured
        // `this` is not used afterwards.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { guarded(m_callback); });
        m_timer.start();
    }

    void cancel() override { m_timer.stop(); }
    [[nodiscard]] bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_callback;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }

    [[nodiscard]] std::chrono::milliseconds monotonic() const override
    {
        // CLOCK_BOOTTIME, unlike CLOCK_MONOTONIC, includes time spent suspended:
        // an exam's countdown must not stand still while the lid is closed.
        timespec reading{};
        clock_gettime(CLOCK_BOOTTIME, &reading);
        // The nanoseconds are cut to whole milliseconds: 5 s and 250,999,999 ns give 5250 ms.
        return std::chrono::seconds(reading.tv_sec) +
               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(reading.tv_nsec));
    }

    [[nodiscard]] std::unique_ptr<Timer> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                    std::function<void()> callback) override
    {
        return std::make_unique<SystemTimer>(interval, repeating, std::move(callback));
    }
};

// Returns a reference to the pointer so that setClock can assign through it; null selects the
// system clock.
Clock*& installed()
{
    static Clock* clock = nullptr;
    return clock;
}

} // namespace

Clock& clock()
{
    static SystemClock system;
    Clock* current = installed();
    return current ? *current : system;
}

void setClock(Clock* replacement)
{
    installed() = replacement;
}

std::unique_ptr<Timer> singleShot(std::chrono::milliseconds interval, std::function<void()> callback)
{
    return clock().startTimer(interval, false, std::move(callback));
}

std::unique_ptr<Timer> periodic(std::chrono::milliseconds interval, std::function<void()> callback)
{
    return clock().startTimer(interval, true, std::move(callback));
}

QCoro::Task<> delay(std::chrono::milliseconds interval)
{
    Completer<> elapsed;
    // The handle must stay in the coroutine's frame across the wait: dropping it would cancel the
    // timer and leave the future uncompleted.
    const auto timer = singleShot(interval, [elapsed]() mutable { elapsed.complete(); });
    co_await elapsed.future();
}

} // namespace tk
