#pragma once

#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/models/courses/free_course_subject_data.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "toolkit/bloc/identity.h"

#include <QList>
#include <QString>

#include <variant>

// The catalogue's records have no equality of their own, so the loaded
// states compare their lists by identity: every answer is delivered.

struct FreeCoursesInitial {
    bool operator==(const FreeCoursesInitial&) const = default;
};
// Any of the four loads failed.
struct FreeCoursesError {
    // The failure's text.
    QString message;
    bool operator==(const FreeCoursesError&) const = default;
};

struct ExamListLoading {
    bool operator==(const ExamListLoading&) const = default;
};
struct NoExamList {
    bool operator==(const NoExamList&) const = default;
};
struct ExamListLoaded {
    tk::Identity<QList<FreeCoursesExamData>> exams;
    bool operator==(const ExamListLoaded&) const = default;
};

struct FreeCoursesSubjectLoading {
    bool operator==(const FreeCoursesSubjectLoading&) const = default;
};
struct NoFreeCoursesSubject {
    bool operator==(const NoFreeCoursesSubject&) const = default;
};
struct FreeCoursesSubjectLoaded {
    tk::Identity<QList<FreeCourseSubjectData>> subjects;
    bool operator==(const FreeCoursesSubjectLoaded&) const = default;
};

struct FreeCoursesLiveClassesLoading {
    bool operator==(const FreeCoursesLiveClassesLoading&) const = default;
};
struct NoFreeCoursesLiveClasses {
    bool operator==(const NoFreeCoursesLiveClasses&) const = default;
};
struct FreeCoursesLiveClassesLoaded {
    tk::Identity<QList<FreeCourseLiveUpcomingData>> classes;
    bool operator==(const FreeCoursesLiveClassesLoaded&) const = default;
};

struct FreeCoursesLiveUpcomingLoading {
    bool operator==(const FreeCoursesLiveUpcomingLoading&) const = default;
};
struct NoFreeCoursesLiveUpcoming {
    bool operator==(const NoFreeCoursesLiveUpcoming&) const = default;
};
struct FreeCoursesLiveUpcomingLoaded {
    tk::Identity<QList<FreeCourseLiveUpcomingData>> classes;
    bool operator==(const FreeCoursesLiveUpcomingLoaded&) const = default;
};

using FreeCoursesState =
    std::variant<FreeCoursesInitial, FreeCoursesError, ExamListLoading, NoExamList, ExamListLoaded,
                 FreeCoursesSubjectLoading, NoFreeCoursesSubject, FreeCoursesSubjectLoaded,
                 FreeCoursesLiveClassesLoading, NoFreeCoursesLiveClasses, FreeCoursesLiveClassesLoaded,
                 FreeCoursesLiveUpcomingLoading, NoFreeCoursesLiveUpcoming, FreeCoursesLiveUpcomingLoaded>;
