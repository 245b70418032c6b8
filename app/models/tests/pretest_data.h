#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The answers of a test series' pre-test form, each one of the form's fixed
// choices exactly as listed there. Sent with the submission of a test of the
// series.
struct PretestData final {
    QString district;
    QString category;
    QString gender;

    // Throws tk::FormatError, naming the key, when one of the three is
    // missing or not a text.
    [[nodiscard]] static PretestData fromJson(const tk::Json& json);
    // {"district", "category", "gender"}.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PretestData&, const PretestData&) = default;
};
