#pragma once

#include <variant>

// The test pass on offer as last cached.
struct LoadTestPassPurchase {
    bool operator==(const LoadTestPassPurchase&) const = default;
};
// The test pass on offer as the test-pass API has it now.
struct ReloadTestPassPurchase {
    bool operator==(const ReloadTestPassPurchase&) const = default;
};

using TestPassPurchaseEvent = std::variant<LoadTestPassPurchase, ReloadTestPassPurchase>;
