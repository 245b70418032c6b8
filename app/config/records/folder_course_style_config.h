#pragma once

#include <QString>

#include <optional>

// Tab titles and switches of a folder course. Minimal form: only the fields this flavor sets; a field known only by
// its place in the record is named after that place (positionN) until the screens that read it name it.
struct FolderCourseStyleConfig final {
    std::optional<bool> position3;
    std::optional<QString> position4;
    std::optional<QString> position5;
    std::optional<QString> position6;
    std::optional<QString> position7;
    std::optional<QString> position8;
    std::optional<QString> position9;
    std::optional<QString> position10;
    std::optional<QString> position11;
    std::optional<QString> position12;
    std::optional<QString> position13;
    std::optional<QString> position14;
    std::optional<bool> position15;
    std::optional<bool> position16;

    friend bool operator==(const FolderCourseStyleConfig&, const FolderCourseStyleConfig&) = default;
};
