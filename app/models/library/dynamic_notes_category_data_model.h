#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One category (one tab) of the dynamic notes.
struct DynamicNotesCategoryDataModel final {
    QString category;

    // Throws tk::FormatError for a "category" neither a text nor null
    // (absent or null read as "").
    [[nodiscard]] static DynamicNotesCategoryDataModel fromJson(const tk::Json& json);
    // {"category": …}.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DynamicNotesCategoryDataModel&, const DynamicNotesCategoryDataModel&) = default;
};
