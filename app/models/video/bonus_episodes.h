#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

// One flavor's bonus episodes: the bonus course and its content items. Cached
// as the JSON of toJson.
struct BonusEpisodes final {
    AllCourseData allCourses;
    QList<CourseRecordData> courseRecords;

    // Throws tk::FormatError unless "allCourses" is a valid course and
    // "courseRecords" a list of valid content items.
    [[nodiscard]] static BonusEpisodes fromJson(const tk::Json& json);
    // allCourses, courseRecords.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const BonusEpisodes&, const BonusEpisodes&) = default;
};
