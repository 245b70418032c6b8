#pragma once

#include "toolkit/json/json.h"

#include <QString>

// The reply envelope most endpoints answer with.
struct CustomResponseModel {
    qint64 status = 0;
    // "message", else "msg", else the empty text.
    QString message;
    // "data" as it came; null when absent.
    tk::Json data;

    // Throws tk::FormatError for a status that is not an integer or a message
    // member that is present but not a text (null included).
    [[nodiscard]] static CustomResponseModel fromJson(const tk::Json& json);
    [[nodiscard]] tk::Json toJson() const;

    bool operator==(const CustomResponseModel&) const = default;
};
