#pragma once

#include "toolkit/json/json.h"

#include <optional>

// What a record's toJson writes for a member that may be empty: null for none,
// otherwise the value itself, a nested record as its own toJson().
template<typename T>
[[nodiscard]] tk::Json jsonOrNull(const std::optional<T>& value)
{
    if (!value) {
        return nullptr;
    }
    if constexpr (requires { value->toJson(); }) {
        return value->toJson();
    } else {
        return tk::Json(*value);
    }
}
