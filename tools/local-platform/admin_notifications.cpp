/*
 * Keeps the latest admin messages in a queue: record() parses a request and appends its message,
 * and control() copies the queue into a JSON list, oldest first.
 */
#include "tools/local-platform/admin_notifications.h"

#include "tools/local-platform/replies.h"

namespace platform_demo {

bool AdminNotifications::record(const ts::RecordedRequest& request)
{
    // A body that is no JSON parses to a discarded value, which has no members.
    const nlohmann::ordered_json body =
        nlohmann::ordered_json::parse(request.body.cbegin(), request.body.cend(), nullptr, false);
    if (!body.is_object() || !body.contains("message") || !textMember(body.at("message"), "topic"))
        return false;
    m_messages.push_back(body.at("message"));
    // Each call adds one message, so dropping one is enough: the 101st pushes out the first.
    if (m_messages.size() > kKept)
        m_messages.pop_front();
    return true;
}

ts::FakeReply AdminNotifications::control(const ts::RecordedRequest& request) const
{
    if (request.method != "GET")
        return jsonMessage(405, QStringLiteral("Only GET lists the admin notifications"));
    nlohmann::ordered_json listed = nlohmann::ordered_json::array();
    for (const nlohmann::ordered_json& message : m_messages)
        listed.push_back(message);
    return ts::FakeReply::json({{"notifications", listed}});
}

} // namespace platform_demo
