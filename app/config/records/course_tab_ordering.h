#pragma once

// The visibility and order of the tabs of a course screen. Minimal form: the
// course screens complete it with its visibility switches, tab positions and
// extra entries.
struct CourseTabOrdering final {
    friend bool operator==(const CourseTabOrdering&, const CourseTabOrdering&) = default;
};
