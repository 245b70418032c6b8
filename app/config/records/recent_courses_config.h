#pragma once

#include "app/config/style/axis.h"
#include "toolkit/color/color.h"

#include <QString>

#include <optional>

// The recent-courses strip of the dashboard. Minimal form: only the fields this flavor sets; a field known only by
// its place in the record is named after that place (positionN) until the screens that read it name it.
struct RecentCoursesConfig final {
    std::optional<tk::Color> position2;
    std::optional<Axis> position3;
    std::optional<QString> position4;
    std::optional<bool> position6;
    std::optional<double> position10;
    std::optional<double> position11;
    std::optional<bool> position12;
    std::optional<bool> position16;
    std::optional<bool> position17;
    std::optional<bool> position29;

    friend bool operator==(const RecentCoursesConfig&, const RecentCoursesConfig&) = default;
};
