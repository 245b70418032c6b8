#pragma once

#include "toolkit/json/json.h"

// The user's rank in a test. Each member is held as the server sent it (any
// JSON value; null when absent).
struct RankData final {
    tk::Json rank;
    tk::Json total;
    tk::Json percentile;

    // Throws tk::FormatError only when `json` is not an object.
    [[nodiscard]] static RankData fromJson(const tk::Json& json);
    // rank and total only.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const RankData&, const RankData&) = default;
};
