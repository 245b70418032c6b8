#pragma once

#include "app/models/courses/course_recorded_upcoming_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The answer of the recorded and upcoming classes of a classic course.
struct CourseRecordedUpcomingResponse final {
    qint64 status = 0;
    QString msg;
    CourseRecordedUpcomingData data;
    QString message;
    qint64 total = 0;

    // Throws tk::FormatError, naming the key, unless "status" and "total" are
    // integers, "msg" and "message" texts and "data" an object holding both
    // lists.
    [[nodiscard]] static CourseRecordedUpcomingResponse fromJson(const tk::Json& json);
    // status, msg, data, message, total.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseRecordedUpcomingResponse&, const CourseRecordedUpcomingResponse&) = default;
};
