#pragma once

#include <QString>

#include <optional>
#include <variant>

// Loads the test pass's exam categories.
struct LoadTestpassCategories {
    bool operator==(const LoadTestpassCategories&) const = default;
};
// The search field's text after each change.
struct SearchTestpass {
    std::optional<QString> search;
    bool operator==(const SearchTestpass&) const = default;
};

using TestpassEvent = std::variant<LoadTestpassCategories, SearchTestpass>;
