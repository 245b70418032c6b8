#pragma once

#include <variant>

// The signed-in user's purchases, afresh.
struct LoadPurchases {
    bool operator==(const LoadPurchases&) const = default;
};

using PurchasesEvent = std::variant<LoadPurchases>;
