#pragma once

#include <variant>

// Asks for the institute's free courses.
struct LoadFreePaidCourse {
    bool operator==(const LoadFreePaidCourse&) const = default;
};

using FreePaidCourseEvent = std::variant<LoadFreePaidCourse>;
