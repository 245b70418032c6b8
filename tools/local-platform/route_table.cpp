#include "tools/local-platform/route_table.h"

#include <limits>

namespace platform_demo {

void RouteTable::exact(QString path, Handler handler)
{
    m_routes.push_back({std::move(path), false, std::move(handler)});
}

void RouteTable::prefix(QString prefix, Handler handler)
{
    m_routes.push_back({std::move(prefix), true, std::move(handler)});
}

void RouteTable::api(const QString& endpoint, const Handler& handler)
{
    for (const QStringView root : kApiRoots)
        exact(root.toString() + endpoint, handler);
}

std::optional<ts::FakeReply> RouteTable::answer(const ts::RecordedRequest& request) const
{
    const auto rank = [](const Route& route) {
        return route.isPrefix ? route.path.size() : std::numeric_limits<qsizetype>::max();
    };
    const Route* best = nullptr;
    for (const Route& route : m_routes) {
        const bool matches = route.isPrefix ? request.path.startsWith(route.path) : request.path == route.path;
        if (matches && (!best || rank(route) > rank(*best)))
            best = &route;
    }
    if (!best)
        return std::nullopt;
    return best->handler(request);
}

std::optional<QString> RouteTable::apiEndpoint(const QString& path)
{
    for (const QStringView root : kApiRoots) {
        if (path.startsWith(root))
            return path.mid(root.size());
    }
    return std::nullopt;
}

} // namespace platform_demo
