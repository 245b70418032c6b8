#pragma once

#include "app/models/courses/course_record_data.h"
#include "app/models/live/course_live_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

// A course's classes still to come and its recorded content items.
struct CourseRecordedUpcomingData final {
    QList<CourseLiveData> upcoming;
    QList<CourseRecordData> recorded;

    // Throws tk::FormatError, naming the key, unless "upcoming" is a list of
    // valid live classes and "recorded" a list of valid content items.
    [[nodiscard]] static CourseRecordedUpcomingData fromJson(const tk::Json& json);
    // "upcoming", "recorded".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseRecordedUpcomingData&, const CourseRecordedUpcomingData&) = default;
};
