#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One teacher a doubt can be addressed to.
struct DoubtTeacherData final {
    QString id;
    QString name;

    // Throws tk::FormatError, naming the key, for an "id" or "name" that is
    // missing, null or not a text.
    [[nodiscard]] static DoubtTeacherData fromJson(const tk::Json& json);
    // "id", "name".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DoubtTeacherData&, const DoubtTeacherData&) = default;
};
