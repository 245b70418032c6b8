#pragma once

#include <variant>

// Asks for the courses the linked institutes offer; the request always
// starts at "-1", the whole list.
struct LoadLinkedCourses {
    bool operator==(const LoadLinkedCourses&) const = default;
};

using LinkedCoursesEvent = std::variant<LoadLinkedCourses>;
