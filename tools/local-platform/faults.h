#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <optional>

namespace platform_demo {

// A fault the platform puts in place of an answer, for start-up tests, or
// on a file's body, for download tests: sent at a slow pace (throttle) or
// cut short of its length (cut).
enum class Fault { ServerError, Malformed, Slow, Drop, Throttle, Cut };

// How the body faults act.
struct BodyFaults {
    // Bytes per second of a throttled body.
    qint64 throttleRate = 4 * 1024 * 1024;
    // Bytes of a cut body sent before the connection closes.
    qint64 cutAfter = 1024 * 1024;
};

// "500", "malformed", "slow", "drop", "throttle" or "cut".
[[nodiscard]] std::optional<Fault> faultNamed(QStringView name);

// The faults in force: per path (the end of the request path, such as
// "get/configuration"), from the command line or the control endpoint, and
// per request with the query flag lindmar_fault=<kind>.
class FaultTable {
public:
    FaultTable(QHash<QString, Fault> armed, std::chrono::milliseconds slowReply, BodyFaults bodyFaults);

    // `reply`, or the fault `request` is under in its place.
    [[nodiscard]] ts::FakeReply apply(const ts::RecordedRequest& request, ts::FakeReply reply) const;

    // POST /control/fault?path=get/configuration&kind=500 arms a fault for
    // every request to that path; DELETE clears them all.
    [[nodiscard]] ts::FakeReply control(const ts::RecordedRequest& request);

private:
    QHash<QString, Fault> m_armed;
    std::chrono::milliseconds m_slowReply;
    BodyFaults m_bodyFaults;
};

} // namespace platform_demo
