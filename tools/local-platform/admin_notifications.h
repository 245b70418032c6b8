#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>

namespace platform_demo {

// The notifications to the institute's admins that a run's chats asked for
// ("post/sendAdminNotification"), as the platform's push service receives
// them: each request's "message" (its topic and data) as sent, the last
// kKept of them, which GET /control/admin-notifications lists in the order
// they came. The real service sends each to its topic; this one sends none.
class AdminNotifications {
public:
    static constexpr std::size_t kKept = 100;

    // Keeps the JSON body's "message"; false, keeping nothing, when the body
    // holds no message with a text "topic".
    [[nodiscard]] bool record(const ts::RecordedRequest& request);
    // GET /control/admin-notifications: {"notifications": [<message>, ...]}.
    [[nodiscard]] ts::FakeReply control(const ts::RecordedRequest& request) const;

private:
    std::deque<nlohmann::ordered_json> m_messages;
};

} // namespace platform_demo
