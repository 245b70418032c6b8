#pragma once

#include "app/models/courses/content_parent_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of the parent lookup of a content folder. A missing list is
// none, not an empty list: the two mean different things to the back step.
struct FolderCourseContentParent final {
    std::optional<QString> message;
    std::optional<qint64> status;
    // None when "data" is absent or null.
    std::optional<QList<ContentParentData>> data;
    std::optional<qint64> total;

    // Throws tk::FormatError, naming the key, unless "message" is a text,
    // "status" and "total" integers (each may be null or absent) and "data"
    // null, absent or a list of valid nodes.
    [[nodiscard]] static FolderCourseContentParent fromJson(const tk::Json& json);
    // message, status, data (only when there is a list), total.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const FolderCourseContentParent&, const FolderCourseContentParent&) = default;
};
