#pragma once

// My-course cards. Minimal form: this flavor sets the record with none of its values, so none is declared yet.
struct MyCourseCardConfig final {
    friend bool operator==(const MyCourseCardConfig&, const MyCourseCardConfig&) = default;
};
