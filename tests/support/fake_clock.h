#pragma once

#include "toolkit/time/clock.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace ts {

// A clock whose time moves only when the test says so. Installs itself as the
// process clock while it lives and puts the previous one back afterwards.
//
// Two times are kept apart, as on a real system: the wall-clock time now()
// reports, which setNow() may change freely, and the elapsed time timers run
// on and monotonic() reports, which only advance() and suspend() move.
// Setting the wall clock fires no timer.
class FakeClock final : public tk::Clock {
public:
    explicit FakeClock(QDateTime start = defaultStart());
    ~FakeClock() override;
    Q_DISABLE_COPY_MOVE(FakeClock)

    // A fixed weekday morning, so tests do not depend on the day they run.
    [[nodiscard]] static QDateTime defaultStart();

    [[nodiscard]] QDateTime now() const override { return m_now; }
    void setNow(QDateTime now) { m_now = std::move(now); }

    // Moves time forward by `by`, firing every timer that falls due on the way
    // in due order (ties in the order they were started); during a callback
    // now() is that timer's due time. Timers started by a callback fire within
    // the same call when they fall due in it. Events the callbacks posted
    // (queued signals, resumed work) are delivered after each callback; no
    // other event is processed, so real time cannot leak in.
    void advance(std::chrono::milliseconds by);
    // Moves both times forward by `by` without firing anything, as a stalled
    // event loop or a sleeping machine does. Every timer that fell due on the
    // way fires once, on the next advance(), as a real timer catches up; a
    // repeating one then goes on one interval after that.
    void suspend(std::chrono::milliseconds by);

    [[nodiscard]] std::chrono::milliseconds monotonic() const override { return m_elapsed; }

    // Active timers: started, not cancelled, and for single-shot ones not fired yet.
    [[nodiscard]] int pendingTimers() const;
    // Active timers due within `horizon` from now: lets a test wait until the
    // code under test has armed a timer before it moves time.
    [[nodiscard]] int pendingTimersDueWithin(std::chrono::milliseconds horizon) const;

    [[nodiscard]] std::unique_ptr<tk::Timer> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                        std::function<void()> callback) override;

private:
    struct Entry;
    class Handle;

    // The active timer due first by `limit`, or null.
    [[nodiscard]] std::shared_ptr<Entry> nextDue(std::chrono::milliseconds limit);
    void moveTo(std::chrono::milliseconds elapsed);

    tk::Clock* m_previous;
    QDateTime m_now;
    // Time since the clock was made, the scale timers are due on.
    std::chrono::milliseconds m_elapsed{0};
    std::vector<std::shared_ptr<Entry>> m_timers;
    quint64 m_nextSequence = 0;
};

} // namespace ts
