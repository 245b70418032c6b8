#pragma once

#include "toolkit/time/clock.h"

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>

namespace tk {

// Runs the last action handed to it once `delay` has passed without another
// one; earlier actions are dropped. Times on the toolkit clock; destroying the
// debouncer drops a pending action.
class Debouncer final {
public:
    explicit Debouncer(std::chrono::milliseconds delay);
    Q_DISABLE_COPY_MOVE(Debouncer)

    void run(std::function<void()> action);
    void cancel();
    [[nodiscard]] bool isPending() const;

private:
    std::chrono::milliseconds m_delay;
    std::function<void()> m_action;
    std::unique_ptr<Timer> m_timer;
};

} // namespace tk
