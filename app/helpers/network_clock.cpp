#include "app/helpers/network_clock.h"

#include "config/runtime_settings.h"
#include "platform/os/sntp_client.h"
#include "toolkit/time/clock.h"

namespace {

struct NetworkClockAnchor {
    qint64 networkMs = 0;
    std::chrono::milliseconds monotonic{0};
};

std::optional<NetworkClockAnchor>& networkClockAnchor()
{
    static std::optional<NetworkClockAnchor> anchor;
    return anchor;
}

} // namespace

QCoro::Task<std::optional<std::chrono::milliseconds>> NetworkClock::measureOffset()
{
    const std::optional<os::SntpServer> server = os::SntpServer::parse(settings::ntpServer());
    if (!server)
        co_return std::nullopt;
    co_return co_await os::SntpClient::networkOffset(*server);
}

void NetworkClock::handOn(std::optional<std::chrono::milliseconds> offset)
{
    if (!offset) {
        networkClockAnchor().reset();
        return;
    }
    networkClockAnchor() =
        NetworkClockAnchor{.networkMs = tk::now().toMSecsSinceEpoch() + offset->count(), .monotonic = tk::monotonic()};
}

qint64 NetworkClock::nowMs()
{
    const std::optional<NetworkClockAnchor>& anchor = networkClockAnchor();
    if (!anchor)
        return tk::now().toMSecsSinceEpoch();
    return anchor->networkMs + (tk::monotonic() - anchor->monotonic).count();
}
