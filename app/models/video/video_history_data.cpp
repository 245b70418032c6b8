/*
 * Converts a history entry to and from JSON, handing the two nested records to their own fromJson
 * and toJson and dealing only with the time itself.
 */
#include "app/models/video/video_history_data.h"

#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <optional>

VideoHistoryData VideoHistoryData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    const QString timestamp = read.text("timestamp");
    const std::optional<QDateTime> watched = tk::parseIso8601(timestamp);
    // Tested before the nested records are read, so an entry with both a bad time and a bad
    // "videoData" is reported for its time.
    if (!watched) {
        throw tk::FormatError("expected an ISO 8601 date-time", "timestamp");
    }
    return {.videoData = read.record("videoData", &CourseRecordData::fromJson),
            .courseData = read.record("courseData", &AllCourseData::fromJson),
            .timestamp = *watched};
}

tk::Json VideoHistoryData::toJson() const
{
    return {{"videoData", videoData.toJson()},
            {"courseData", courseData.toJson()},
            {"timestamp", tk::toIso8601String(timestamp)}};
}
