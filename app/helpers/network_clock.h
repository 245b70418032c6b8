#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

// Network time during a test attempt. The start gate measures how far the
// device clock is off and hands the offset on; from then on network time is
// the device clock at that moment plus the offset, moved on by monotonic
// time, so a change of the device clock later changes nothing. Without an
// offset handed on it is the device clock.
class NetworkClock final {
public:
    // Asks the network-time server of the settings; none when it gave no
    // valid answer.
    [[nodiscard]] static QCoro::Task<std::optional<std::chrono::milliseconds>> measureOffset();

    // None: the device clock, as when the check found no server.
    static void handOn(std::optional<std::chrono::milliseconds> offset);
    // Milliseconds since the epoch.
    [[nodiscard]] static qint64 nowMs();
};
