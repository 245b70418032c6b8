#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace ts {

// Long enough for a loaded CI machine, short enough that a hang fails fast.
inline constexpr std::chrono::milliseconds kDefaultTimeout{5000};

// Runs the event loop until `predicate` holds or `timeout` has passed; true
// when it holds. Objects deleted with deleteLater go while waiting.
[[nodiscard]] bool waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout = kDefaultTimeout);

// Runs the event loop until `sender` emits `signal`. Only emissions after the
// call count; when the signal may come sooner, watch it with a QSignalSpy made
// beforehand and waitFor the spy instead.
template<typename Sender, typename Signal>
[[nodiscard]] bool waitForSignal(const Sender* sender, Signal signal,
                                 std::chrono::milliseconds timeout = kDefaultTimeout)
{
    bool emitted = false;
    QObject receiver;
    QObject::connect(sender, signal, &receiver, [&emitted] { emitted = true; });
    return waitFor([&emitted] { return emitted; }, timeout);
}

} // namespace ts
