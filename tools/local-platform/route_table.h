#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform_demo {

// The platform's routes. Paths are matched exactly, or by prefix; an exact
// route wins over a prefix, a longer prefix over a shorter one. The app's API
// lives under two roots (/api/ and /test-pass/), so an API route names its
// endpoint once ("post/userLogin") and answers under both.
class RouteTable {
public:
    using Handler = std::function<ts::FakeReply(const ts::RecordedRequest& request)>;

    static constexpr std::array<QStringView, 2> kApiRoots{u"/api/", u"/test-pass/"};

    void exact(QString path, Handler handler);
    void prefix(QString prefix, Handler handler);
    // `endpoint` under every API root, any method.
    void api(const QString& endpoint, const Handler& handler);

    // The reply of the best route for `request`; nullopt when none matches.
    [[nodiscard]] std::optional<ts::FakeReply> answer(const ts::RecordedRequest& request) const;

    // The endpoint `path` names below an API root ("get/configuration" for
    // "/api/get/configuration"); nullopt outside the API.
    [[nodiscard]] static std::optional<QString> apiEndpoint(const QString& path);

private:
    struct Route {
        QString path;
        bool isPrefix = false;
        Handler handler;
    };

    std::vector<Route> m_routes;
};

} // namespace platform_demo
