#pragma once

#include <QString>

#include <optional>

// The content-count texts of folder content. Minimal form: only the fields this flavor sets; a field known only by
// its place in the record is named after that place (positionN) until the screens that read it name it.
struct FolderCourseContentConfig final {
    std::optional<QString> position4;
    std::optional<QString> position5;
    std::optional<QString> position6;
    std::optional<QString> position7;
    std::optional<QString> position8;

    friend bool operator==(const FolderCourseContentConfig&, const FolderCourseContentConfig&) = default;
};
