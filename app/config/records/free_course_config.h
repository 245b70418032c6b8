#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// Sections of the free-class catalogue; read when an exam is opened.
struct FreeCourseConfig final {
    bool showLive = false;
    bool showRecorded = false;

    // {"showLive": …, "showRecorded": …} with the boolean values.
    [[nodiscard]] tk::Json toJson() const;
    // "FreeCourseConfig(showLive: true, showRecorded: false)".
    [[nodiscard]] QString toString() const;

    friend bool operator==(const FreeCourseConfig&, const FreeCourseConfig&) = default;
};
