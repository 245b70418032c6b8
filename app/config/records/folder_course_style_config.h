#pragma once

#include <QString>

#include <optional>

// The flavor's tab titles of a folder course screen, and three switches. Minimal form: only the fields this flavor
// sets; a switch known only by its place in the record is named after that place (positionN) until the screens that
// read it name it.
struct FolderCourseStyleConfig final {
    std::optional<bool> position3;
    std::optional<QString> contentTitle;
    std::optional<QString> overviewTitle;
    std::optional<QString> liveTitle;
    std::optional<QString> coursesTitle;
    std::optional<QString> demoTitle;
    std::optional<QString> testsTitle;
    std::optional<QString> feedTitle;
    std::optional<QString> telegramTitle;
    std::optional<QString> allDoubtsTitle;
    std::optional<QString> myDoubtsTitle;
    std::optional<QString> groupsTitle;
    std::optional<bool> position15;
    std::optional<bool> position16;

    friend bool operator==(const FolderCourseStyleConfig&, const FolderCourseStyleConfig&) = default;
};
