#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "toolkit/json/json_fwd.h"

#include <QDateTime>

// One entry of the recent video history: a video, its course and when it was
// watched.
struct VideoHistoryData final {
    CourseRecordData videoData;
    AllCourseData courseData;
    QDateTime timestamp;

    // All three keys are required. Throws tk::FormatError, naming the key,
    // for a "videoData" or "courseData" that is not a valid record and a
    // "timestamp" that is not an ISO 8601 text.
    [[nodiscard]] static VideoHistoryData fromJson(const tk::Json& json);
    // {"videoData", "courseData", "timestamp"}, the time as ISO 8601 text.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const VideoHistoryData&, const VideoHistoryData&) = default;
};
