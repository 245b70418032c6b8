#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// The Realtime Database of an institute of the multi-institute login.
struct FirebaseDetails final {
    std::optional<QString> databaseURL;

    // An absent or null "databaseURL" leaves it empty; any other value must be
    // a text (tk::FormatError otherwise).
    [[nodiscard]] static FirebaseDetails fromMap(const tk::Json& map);
    // {"databaseURL": text or null}.
    [[nodiscard]] tk::Json toMap() const;
    // The compact JSON text of toMap().
    [[nodiscard]] QString toJson() const;
    // "FirebaseDetails(databaseURL: <value>)", an empty value showing as null.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const FirebaseDetails&, const FirebaseDetails&) = default;
};
