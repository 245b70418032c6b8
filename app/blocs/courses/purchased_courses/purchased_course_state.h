/*
 * Value types that carry the result of each content load to the pages, joined in one variant. A
 * load normally moves from its loading state to its loaded, no-data or error state, with two
 * exceptions: the past-live load has no loading state, and the recorded-upcoming load has no
 * no-data state. Equality is by content throughout, so two loaded states with equal data are
 * equal.
 */
#pragma once

#include "app/models/courses/course_live_upcoming_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_recorded_upcoming_data.h"
#include "app/models/courses/course_subject_data.h"
#include "app/models/courses/course_time_table_data.h"
#include "app/models/courses/course_topic_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/models/tests/test_series_data.h"

#include <QList>
#include <QString>

#include <variant>

// What the purchased-course controller reports: one error state shared by
// every load, and per load its loading, no-data and loaded states. Pages
// sharing the app-wide instance each draw only the states of their own load.
struct PurchasedCourseInitial {
    bool operator==(const PurchasedCourseInitial&) const = default;
};
// Holds only the text, with no mark of the load that failed.
struct PurchasedCourseError {
    // The failure's text.
    QString message;
    bool operator==(const PurchasedCourseError&) const = default;
};

struct SubjectsLoading {
    bool operator==(const SubjectsLoading&) const = default;
};
struct NoSubjects {
    bool operator==(const NoSubjects&) const = default;
};
// The controller builds this and the other plain list states by position from the fetched list, so
// the list has to stay the first member. It emits them only for a list with entries; an empty one
// becomes the matching no-data state.
struct SubjectsLoaded {
    QList<CourseSubjectData> subjects;
    bool operator==(const SubjectsLoaded&) const = default;
};

struct TopicsLoading {
    bool operator==(const TopicsLoading&) const = default;
};
struct NoTopics {
    bool operator==(const NoTopics&) const = default;
};
struct TopicsLoaded {
    QList<CourseTopicData> topics;
    bool operator==(const TopicsLoaded&) const = default;
};

struct RecordedLoading {
    bool operator==(const RecordedLoading&) const = default;
};
struct NoRecorded {
    bool operator==(const NoRecorded&) const = default;
};
// Not sent for an empty answer, which becomes NoRecorded.
struct RecordedLoaded {
    QList<CourseRecordData> recorded;
    bool operator==(const RecordedLoaded&) const = default;
};

struct LiveUpcomingLoading {
    bool operator==(const LiveUpcomingLoading&) const = default;
};
// Means that the live, upcoming and past lists were all empty as fetched, before any hiding of
// past classes.
struct NoLiveUpcoming {
    bool operator==(const NoLiveUpcoming&) const = default;
};
// Can hold three empty lists: when only past classes exist and the configuration hides them, this
// state is sent and not NoLiveUpcoming.
struct LiveUpcomingLoaded {
    CourseLiveUpcomingData liveUpcoming;
    // Empty when there are no past classes and also when they are hidden; the state does not tell
    // the two apart.
    QList<CourseRecordData> previousLive;
    bool operator==(const LiveUpcomingLoaded&) const = default;
};

// Sent only for an empty first page, start "0", of the list that is not limited to one course.
struct NoPreviousLiveData {
    bool operator==(const NoPreviousLiveData&) const = default;
};
struct PreviousLiveLoaded {
    // May be empty, for a later page or for a course's own list.
    QList<CourseRecordData> previousLive;
    bool operator==(const PreviousLiveLoaded&) const = default;
};

struct CourseTimetableLoading {
    bool operator==(const CourseTimetableLoading&) const = default;
};
struct NoCourseTimetable {
    bool operator==(const NoCourseTimetable&) const = default;
};
struct CourseTimetableLoaded {
    QList<CourseTimeTableData> timetable;
    bool operator==(const CourseTimetableLoaded&) const = default;
};

struct CourseTestSeriesLoading {
    bool operator==(const CourseTestSeriesLoading&) const = default;
};
struct NoCourseTestSeries {
    bool operator==(const NoCourseTestSeries&) const = default;
};
struct CourseTestSeriesLoaded {
    QList<TestSeriesData> testSeries;
    bool operator==(const CourseTestSeriesLoaded&) const = default;
};

struct CourseQuizLoading {
    bool operator==(const CourseQuizLoading&) const = default;
};
struct NoCourseQuiz {
    bool operator==(const NoCourseQuiz&) const = default;
};
struct CourseQuizLoaded {
    QList<QuizTitlesData> quizzes;
    bool operator==(const CourseQuizLoaded&) const = default;
};

struct CourseRecordedUpcomingLoading {
    bool operator==(const CourseRecordedUpcomingLoading&) const = default;
};
// Sent for each successful answer, even one without classes, so a page has to look into the data
// to find that out.
struct CourseRecordedUpcomingLoaded {
    CourseRecordedUpcomingData recordedUpcoming;
    bool operator==(const CourseRecordedUpcomingLoaded&) const = default;
};

using PurchasedCourseState =
    std::variant<PurchasedCourseInitial, PurchasedCourseError, SubjectsLoading, NoSubjects, SubjectsLoaded,
                 TopicsLoading, NoTopics, TopicsLoaded, RecordedLoading, NoRecorded, RecordedLoaded,
                 LiveUpcomingLoading, NoLiveUpcoming, LiveUpcomingLoaded, NoPreviousLiveData, PreviousLiveLoaded,
                 CourseTimetableLoading, NoCourseTimetable, CourseTimetableLoaded, CourseTestSeriesLoading,
                 NoCourseTestSeries, CourseTestSeriesLoaded, CourseQuizLoading, NoCourseQuiz, CourseQuizLoaded,
                 CourseRecordedUpcomingLoading, CourseRecordedUpcomingLoaded>;
