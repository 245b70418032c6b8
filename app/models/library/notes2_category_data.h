#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One category of the notes catalogue; its name is also the key its PDFs are
// asked for by.
struct Notes2CategoryData final {
    std::optional<QString> category;

    // Throws tk::FormatError for a "category" neither a text nor null.
    [[nodiscard]] static Notes2CategoryData fromJson(const tk::Json& json);
    // {"category": …}, null when empty.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const Notes2CategoryData&, const Notes2CategoryData&) = default;
};
