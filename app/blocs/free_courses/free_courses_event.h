#pragma once

#include <QString>

#include <variant>

// The exams of the free-class catalogue.
struct LoadExamList {
    bool operator==(const LoadExamList&) const = default;
};
// The subjects of one exam.
struct LoadFreeCourseSubject {
    QString examId;
    bool operator==(const LoadFreeCourseSubject&) const = default;
};
// One page of an exam's free live classes of one type.
struct LoadFreeCourseLiveClasses {
    QString start;
    QString examId;
    QString type;
    bool operator==(const LoadFreeCourseLiveClasses&) const = default;
};
// One page of an exam's free live and upcoming classes.
struct LoadFreeCourseLiveUpcoming {
    QString start;
    QString examId;
    bool operator==(const LoadFreeCourseLiveUpcoming&) const = default;
};

using FreeCoursesEvent =
    std::variant<LoadExamList, LoadFreeCourseSubject, LoadFreeCourseLiveClasses, LoadFreeCourseLiveUpcoming>;
