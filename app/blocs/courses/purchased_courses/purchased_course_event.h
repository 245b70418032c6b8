#pragma once

#include "app/models/courses/course_live_upcoming_data.h"

#include <QString>

#include <optional>
#include <variant>

// What the content pages of a classic course ask of the purchased-course
// controller. Ids and start offsets are texts, sent to the server as given.
struct LoadCourseSubjects {
    QString courseId;
    bool operator==(const LoadCourseSubjects&) const = default;
};
struct LoadCourseTopics {
    QString courseId;
    QString subjectId;
    bool operator==(const LoadCourseTopics&) const = default;
};
struct LoadCourseRecorded {
    QString courseId;
    QString subjectId;
    QString topicId;
    QString start = QStringLiteral("-1");
    // Sent as "conceptid" only when present.
    std::optional<QString> conceptId;
    bool operator==(const LoadCourseRecorded&) const = default;
};
struct LoadCourseLiveUpcoming {
    QString start;
    QString courseId;
    bool isFolderCourse = false;
    // A folder course's live and upcoming classes already loaded: they are
    // used instead of asking again.
    std::optional<CourseLiveUpcomingData> liveUpcomingData;
    bool operator==(const LoadCourseLiveUpcoming&) const = default;
};
struct LoadCoursePreviousLive {
    QString start;
    QString courseId;
    bool isFolderCourse = false;
    // The course's own past classes; otherwise those of every course.
    bool isCourseScoped = false;
    // Carried for the page, not used by the load.
    std::optional<CourseLiveUpcomingData> liveUpcomingData;
    bool operator==(const LoadCoursePreviousLive&) const = default;
};
struct LoadCourseTimeTable {
    QString start;
    QString courseId;
    bool operator==(const LoadCourseTimeTable&) const = default;
};
struct LoadCourseTestSeries {
    QString start;
    QString courseId;
    bool isFolderCourse = false;
    bool operator==(const LoadCourseTestSeries&) const = default;
};
struct LoadCourseQuiz {
    QString courseId;
    bool operator==(const LoadCourseQuiz&) const = default;
};
struct LoadCourseRecordedUpcoming {
    QString start;
    QString courseId;
    bool operator==(const LoadCourseRecordedUpcoming&) const = default;
};

using PurchasedCourseEvent =
    std::variant<LoadCourseSubjects, LoadCourseTopics, LoadCourseRecorded, LoadCourseLiveUpcoming, LoadCourseTimeTable,
                 LoadCourseTestSeries, LoadCourseQuiz, LoadCourseRecordedUpcoming, LoadCoursePreviousLive>;
