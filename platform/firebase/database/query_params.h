#pragma once

#include "platform/firebase/database/database_path.h"

#include "toolkit/json/json.h"

#include <optional>

namespace firebase {

// By key is also the order of a query that names none.
enum class OrderBy { Key, Value, Child };

// A cursor of startAt / endAt / equalTo: a value in the query's order and,
// optionally, a key that breaks ties among children with that value.
struct QueryBound {
    tk::Json value;
    std::optional<QString> key;

    bool operator==(const QueryBound&) const = default;
};

enum class LimitFrom { First, Last };

struct QueryLimit {
    LimitFrom from = LimitFrom::First;
    int count = 0;

    bool operator==(const QueryLimit&) const = default;
};

// What a query asks of the children of its location.
struct QueryParams {
    OrderBy orderBy = OrderBy::Key;
    // Whether orderBy was chosen, not defaulted.
    bool orderChosen = false;
    // For OrderBy::Child.
    DatabasePath orderChild;
    std::optional<QueryBound> start;
    std::optional<QueryBound> end;
    std::optional<QueryLimit> limit;

    // No order chosen, no cursor, no limit: the whole value.
    [[nodiscard]] bool isDefault() const { return !orderChosen && !start && !end && !limit; }
    // Both cursors set to the same value and key: an equalTo query.
    [[nodiscard]] bool isEquality() const { return start && end && *start == *end; }

    bool operator==(const QueryParams&) const = default;
};

} // namespace firebase
