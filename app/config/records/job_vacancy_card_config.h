#pragma once

#include "app/config/style/axis.h"

#include <optional>

// The job-vacancy cards. Minimal form: only the fields this flavor sets; a field known only by its place in the
// record is named after that place (positionN) until the screens that read it name it.
struct JobVacancyCardConfig final {
    std::optional<Axis> position3;
    std::optional<bool> position4;

    friend bool operator==(const JobVacancyCardConfig&, const JobVacancyCardConfig&) = default;
};
