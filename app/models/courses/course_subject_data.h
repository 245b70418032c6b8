#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One subject of a classic course, the first level of its recorded classes.
struct CourseSubjectData final {
    // Sent back as "subjectid" when the subject's topics and classes are asked for.
    QString subjectid;
    QString subjectName;
    // Image URL.
    QString subjectLogo;
    QString sortingparam;
    QString isPaid;

    // Throws tk::FormatError, naming the member, for a member that is
    // missing, null or not a text ("1" parses, the number 1 does not).
    [[nodiscard]] static CourseSubjectData fromJson(const tk::Json& json);
    // The five members in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseSubjectData&, const CourseSubjectData&) = default;
};
