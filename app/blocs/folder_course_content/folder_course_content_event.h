#pragma once

#include "app/models/courses/all_course_data.h"

#include <variant>

// Builds the tab set of a folder course screen.
struct LoadFolderCourseContentEvent {
    AllCourseData course;
    // Set when the course was opened from a combo course's "Courses" tab: no
    // "Overview" tab then.
    bool hideOverview = false;
    bool operator==(const LoadFolderCourseContentEvent&) const = default;
};

using FolderCourseContentEvent = std::variant<LoadFolderCourseContentEvent>;
