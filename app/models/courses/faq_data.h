#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One frequently asked question of a course's overview. Every member is a
// text or none (absent or null).
struct FaqData final {
    std::optional<QString> id;
    std::optional<QString> courseId;
    std::optional<QString> folderCourses;
    std::optional<QString> question;
    std::optional<QString> answer;
    std::optional<QString> sortingparam;
    std::optional<QString> datetime;
    std::optional<QString> deleted;

    // Throws tk::FormatError, naming the member, for a member that is
    // neither a text nor null.
    [[nodiscard]] static FaqData fromJson(const tk::Json& json);
    // The eight keys in the order of the fields above, none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const FaqData&, const FaqData&) = default;
};
