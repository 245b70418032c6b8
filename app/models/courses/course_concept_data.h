#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One concept of a topic of a classic course.
struct CourseConceptData final {
    // Sent back as "conceptid" when the concept's classes are asked for.
    QString conceptid;
    QString conceptName;
    // Image URL.
    QString conceptLogo;

    // Throws tk::FormatError, naming the member, for a member that is
    // missing, null or not a text.
    [[nodiscard]] static CourseConceptData fromJson(const tk::Json& json);
    // The three members in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseConceptData&, const CourseConceptData&) = default;
};
