#pragma once

#include <variant>

// Shows the cached dashboard courses, then fetches them afresh.
struct GetOrlenbyDashboardEvent {
    bool operator==(const GetOrlenbyDashboardEvent&) const = default;
};

using OrlenbyDashboardEvent = std::variant<GetOrlenbyDashboardEvent>;
