#include "tests/support/fake_clock.h"

#include "toolkit/async/uncaught_error.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace ts {

using std::chrono::milliseconds;

struct FakeClock::Entry {
    milliseconds due;
    // Orders timers due at the same time: the one armed first fires first.
    quint64 sequence;
    milliseconds interval;
    bool repeating;
    std::function<void()> callback;
    bool active = true;
};

// Shares its entry with the clock, so the handle may outlive the clock and the
// other way round.
class FakeClock::Handle final : public tk::Timer {
public:
    explicit Handle(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}
    ~Handle() override { cancel(); }
    Q_DISABLE_COPY_MOVE(Handle)

    void cancel() override { m_entry->active = false; }
    [[nodiscard]] bool isActive() const override { return m_entry->active; }

private:
    std::shared_ptr<Entry> m_entry;
};

FakeClock::FakeClock(QDateTime start) : m_previous(&tk::clock()), m_now(std::move(start))
{
    tk::setClock(this);
}

FakeClock::~FakeClock()
{
    for (const auto& timer : m_timers)
        timer->active = false;
    tk::setClock(m_previous);
}

QDateTime FakeClock::defaultStart()
{
    return QDateTime(QDate(2024, 3, 13), QTime(9, 30));
}

void FakeClock::advance(milliseconds by)
{
    const milliseconds target = m_elapsed + std::max(by, milliseconds::zero());
    while (const std::shared_ptr<Entry> timer = nextDue(target)) {
        moveTo(timer->due);
        if (timer->repeating) {
            // Re-armed before the callback runs, so the callback may cancel it.
            // A zero interval would fire forever within one advance.
            timer->due += std::max(timer->interval, milliseconds(1));
            timer->sequence = m_nextSequence++;
        } else {
            timer->active = false;
        }
        // `timer` keeps the entry alive even if the callback drops its handle.
        tk::guarded(timer->callback);
        QCoreApplication::sendPostedEvents();
    }
    // A callback may itself have advanced beyond `target`.
    moveTo(std::max(m_elapsed, target));
}

void FakeClock::suspend(milliseconds by)
{
    moveTo(m_elapsed + std::max(by, milliseconds::zero()));
    for (const auto& timer : m_timers)
        timer->due = std::max(timer->due, m_elapsed);
}

int FakeClock::pendingTimers() const
{
    return static_cast<int>(std::ranges::count_if(m_timers, [](const auto& timer) { return timer->active; }));
}

int FakeClock::pendingTimersDueWithin(milliseconds horizon) const
{
    return static_cast<int>(std::ranges::count_if(
        m_timers, [&](const auto& timer) { return timer->active && timer->due <= m_elapsed + horizon; }));
}

std::unique_ptr<tk::Timer> FakeClock::startTimer(milliseconds interval, bool repeating, std::function<void()> callback)
{
    const milliseconds delay = std::max(interval, milliseconds::zero());
    auto entry =
        std::make_shared<Entry>(Entry{m_elapsed + delay, m_nextSequence++, delay, repeating, std::move(callback)});
    m_timers.push_back(entry);
    return std::make_unique<Handle>(std::move(entry));
}

std::shared_ptr<FakeClock::Entry> FakeClock::nextDue(milliseconds limit)
{
    std::erase_if(m_timers, [](const auto& timer) { return !timer->active; });
    std::shared_ptr<Entry> next;
    for (const auto& timer : m_timers) {
        const bool earlier = !next || std::tie(timer->due, timer->sequence) < std::tie(next->due, next->sequence);
        if (timer->due <= limit && earlier)
            next = timer;
    }
    return next;
}

void FakeClock::moveTo(milliseconds elapsed)
{
    m_now = m_now.addMSecs((elapsed - m_elapsed).count());
    m_elapsed = elapsed;
}

} // namespace ts
