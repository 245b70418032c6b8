#pragma once

#include <QString>

#include <variant>

// The live classes of the signed-in user's courses.
struct LoadVideoTimetable {
    // The page always sends "1".
    QString type;
    bool operator==(const LoadVideoTimetable&) const = default;
};

using TimetableVideoEvent = std::variant<LoadVideoTimetable>;
