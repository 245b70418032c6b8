#pragma once

#include "toolkit/time/clock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

// Real wall-clock time; monotonic time and timers move a second at a time,
// when the benchmark says.
class HandClock final : public tk::Clock {
    struct Entry {
        std::function<void()> callback;
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval;
        bool repeating;
        bool active = true;
    };
    class Handle final : public tk::Timer {
    public:
        explicit Handle(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}
        ~Handle() override { cancel(); }
        void cancel() override { m_entry->active = false; }
        [[nodiscard]] bool isActive() const override { return m_entry->active; }

    private:
        std::shared_ptr<Entry> m_entry;
    };

public:
    explicit HandClock(tk::Clock& real) : m_real(real), m_start(real.monotonic()) {}
    [[nodiscard]] QDateTime now() const override { return m_real.now(); }
    [[nodiscard]] std::chrono::milliseconds monotonic() const override { return m_start + m_passed; }
    [[nodiscard]] std::unique_ptr<tk::Timer> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                        std::function<void()> callback) override
    {
        auto entry = std::make_shared<Entry>(Entry{std::move(callback), m_passed + interval, interval, repeating});
        m_timers.push_back(entry);
        return std::make_unique<Handle>(std::move(entry));
    }
    // One second passes: the timers that fall due in it fire.
    void second()
    {
        m_passed += std::chrono::seconds(1);
        std::erase_if(m_timers, [](const auto& timer) { return !timer->active; });
        const auto timers = m_timers;
        for (const auto& entry : timers) {
            if (!entry->active || entry->due > m_passed)
                continue;
            if (entry->repeating)
                entry->due += entry->interval;
            else
                entry->active = false;
            entry->callback();
        }
    }

private:
    tk::Clock& m_real;
    std::chrono::milliseconds m_start;
    std::chrono::milliseconds m_passed{0};
    std::vector<std::shared_ptr<Entry>> m_timers;
};

} // namespace bench
