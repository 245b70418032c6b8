#pragma once

#include "app/models/configuration/remote_value.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The keys of the "sections" section, in the record's order.
#define LINDMAR_SECTIONS_FIELDS(X)                                                                                     \
    X(RemoteText, TOOLBAR_SEARCH)                                                                                      \
    X(RemoteText, TOOLBAR_NOTIFICATION)                                                                                \
    X(RemoteText, TOOLBAR_BROADCAST)

// The "sections" section of the remote configuration: the buttons of the
// home toolbar, one member per key, named after it, each on for exactly "1".
// TOOLBAR_BROADCAST is carried only.
struct Sections final {
    LINDMAR_SECTIONS_FIELDS(LINDMAR_DECLARE_SECTION_FIELD)

    // Throws tk::FormatError naming the key for a value that is not a text
    // or null.
    [[nodiscard]] static Sections fromJson(const tk::Json& json);
    // Every key, null for none.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const Sections&, const Sections&) = default;
};
