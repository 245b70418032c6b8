/*
 * The states of one load of the linked course list, gathered in a variant whose members compare by
 * value, so two loaded states are equal when their lists are.
 */
#pragma once

#include "app/models/courses/all_course_data.h"

#include <QList>
#include <QString>

#include <variant>

// Also the initial state.
struct LinkedCoursesLoading {
    bool operator==(const LinkedCoursesLoading&) const = default;
};
struct LinkedCoursesLoaded {
    QList<AllCourseData> courses;
    bool operator==(const LinkedCoursesLoaded&) const = default;
};
// A type apart from LinkedCoursesLoaded, so the two never compare equal.
struct LinkedCoursesNoData {
    bool operator==(const LinkedCoursesNoData&) const = default;
};
struct LinkedCoursesError {
    // The failure's text.
    QString message;
    bool operator==(const LinkedCoursesError&) const = default;
};

using LinkedCoursesState =
    std::variant<LinkedCoursesLoading, LinkedCoursesLoaded, LinkedCoursesNoData, LinkedCoursesError>;
