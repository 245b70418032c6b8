#include "tools/local-platform/faults.h"

#include "tools/local-platform/replies.h"

#include <nlohmann/json.hpp>

namespace platform_demo {

std::optional<Fault> faultNamed(QStringView name)
{
    if (name == u"500")
        return Fault::ServerError;
    if (name == u"malformed")
        return Fault::Malformed;
    if (name == u"slow")
        return Fault::Slow;
    if (name == u"drop")
        return Fault::Drop;
    if (name == u"throttle")
        return Fault::Throttle;
    if (name == u"cut")
        return Fault::Cut;
    return std::nullopt;
}

FaultTable::FaultTable(QHash<QString, Fault> armed, std::chrono::milliseconds slowReply, BodyFaults bodyFaults)
    : m_armed(std::move(armed)), m_slowReply(slowReply), m_bodyFaults(bodyFaults)
{}

ts::FakeReply FaultTable::apply(const ts::RecordedRequest& request, ts::FakeReply reply) const
{
    std::optional<Fault> fault;
    if (const std::optional<QString> asked = request.queryValue(u"lindmar_fault"))
        fault = faultNamed(*asked);
    for (auto it = m_armed.cbegin(); !fault && it != m_armed.cend(); ++it) {
        if (request.path.endsWith(QLatin1Char('/') + it.key()))
            fault = it.value();
    }
    if (!fault)
        return reply;
    switch (*fault) {
    case Fault::ServerError:
        return jsonMessage(500, QStringLiteral("Internal server error (injected)"));
    case Fault::Malformed:
        return ts::FakeReply::jsonText(R"({"status":200,"message":"ok","data":{"course":)");
    case Fault::Slow:
        return reply.delayedBy(m_slowReply);
    case Fault::Drop:
        return ts::FakeReply::drop();
    case Fault::Throttle:
        return reply.throttledTo(m_bodyFaults.throttleRate);
    case Fault::Cut:
        return reply.cutAfterBytes(m_bodyFaults.cutAfter);
    }
    return reply;
}

ts::FakeReply FaultTable::control(const ts::RecordedRequest& request)
{
    if (request.method == "DELETE") {
        m_armed.clear();
        return ts::FakeReply::json({{"faults", 0}});
    }
    const std::optional<Fault> fault = faultNamed(request.queryValue(u"kind").value_or(QString()));
    const QString path = request.queryValue(u"path").value_or(QString());
    if (request.method != "POST" || !fault || path.isEmpty())
        return jsonMessage(400,
                           QStringLiteral("POST /control/fault?path=<path>&kind=500|malformed|slow|drop|throttle|cut"));
    m_armed.insert(path, *fault);
    return ts::FakeReply::json({{"faults", m_armed.size()}});
}

} // namespace platform_demo
