#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One topic of a subject of a classic course.
struct CourseTopicData final {
    // Sent back as "topicid".
    QString topicid;
    // Also the title of the pages the topic opens.
    QString topicName;
    // Image URL.
    QString topicLogo;
    // Any JSON number; written back as a real number, so 3 comes back as 3.0.
    double sortingparam = 0;

    // Throws tk::FormatError, naming the member, for a text member that is
    // missing, null or not a text, and for a "sortingparam" that is not a
    // JSON number ("2" fails).
    [[nodiscard]] static CourseTopicData fromJson(const tk::Json& json);
    // The four members in the order of the fields above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseTopicData&, const CourseTopicData&) = default;
};
