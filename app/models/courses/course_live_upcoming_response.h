#pragma once

#include "app/models/courses/course_live_upcoming_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// The answer of the live and upcoming classes of a course, classic or folder.
struct CourseLiveUpcomingResponse final {
    qint64 status = 0;
    std::optional<QString> msg;
    CourseLiveUpcomingData data;
    QString message;
    qint64 total = 0;

    // Throws tk::FormatError, naming the key, unless "status" and "total" are
    // integers, "message" a text, "msg" a text, null or absent, and "data" an
    // object holding both lists.
    [[nodiscard]] static CourseLiveUpcomingResponse fromJson(const tk::Json& json);
    // status, msg (null when none), data, message, total.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseLiveUpcomingResponse&, const CourseLiveUpcomingResponse&) = default;
};
