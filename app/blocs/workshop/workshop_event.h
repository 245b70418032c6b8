#pragma once

#include <variant>

// Asks for the institute's workshops.
struct FetchWorkShopEvent {
    bool operator==(const FetchWorkShopEvent&) const = default;
};

using WorkshopEvent = std::variant<FetchWorkShopEvent>;
