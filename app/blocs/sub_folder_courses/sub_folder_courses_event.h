#pragma once

#include <QString>

#include <variant>

// The courses a combo course is made of.
struct LoadSubFolderCoursesEvent {
    // "10" for a folder course.
    QString itemType;
    QString courseId;
    bool operator==(const LoadSubFolderCoursesEvent&) const = default;
};

using SubFolderCoursesEvent = std::variant<LoadSubFolderCoursesEvent>;
