/*
 * Holds the states of two independent loads in one variant: topics and recorded classes each have
 * their own loading, empty and loaded state, while the initial and error states are shared. As the
 * variant holds one state at a time, a result of one load replaces that of the other.
 */
#pragma once

#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/courses/free_course_topic_data.h"
#include "toolkit/bloc/identity.h"

#include <QList>
#include <QString>

#include <variant>

// The loaded states compare their lists by identity, as the records have no
// equality: every answer is delivered.

struct FreeCourseSubjectInitial {
    bool operator==(const FreeCourseSubjectInitial&) const = default;
};
// Either load failed.
struct FreeCourseSubjectError {
    // The failure's text.
    QString message;
    bool operator==(const FreeCourseSubjectError&) const = default;
};

struct FreeCourseTopicsLoading {
    bool operator==(const FreeCourseTopicsLoading&) const = default;
};
// An empty answer has its own state, so the loaded one below carries at least one topic.
struct NoFreeCourseTopics {
    bool operator==(const NoFreeCourseTopics&) const = default;
};
struct FreeCourseTopicsLoaded {
    // The wrapper supplies the equality that the defaulted comparison below needs.
    tk::Identity<QList<FreeCourseTopicData>> topics;
    bool operator==(const FreeCourseTopicsLoaded&) const = default;
};

struct FreeCourseRecordedLoading {
    bool operator==(const FreeCourseRecordedLoading&) const = default;
};
// The load succeeded but the topic has no recorded classes; a failed load gives the error state
// instead.
struct NoFreeCourseRecorded {
    bool operator==(const NoFreeCourseRecorded&) const = default;
};
struct FreeCourseRecordedLoaded {
    tk::Identity<QList<FreeCourseRecordedData>> classes;
    bool operator==(const FreeCourseRecordedLoaded&) const = default;
};

using FreeCourseSubjectState =
    std::variant<FreeCourseSubjectInitial, FreeCourseSubjectError, FreeCourseTopicsLoading, NoFreeCourseTopics,
                 FreeCourseTopicsLoaded, FreeCourseRecordedLoading, NoFreeCourseRecorded, FreeCourseRecordedLoaded>;
