#pragma once

#include "app/models/courses/all_course_data.h"

#include <QList>
#include <QString>

#include <variant>

// Before the first load has started.
struct FreePaidCourseInitial {
    bool operator==(const FreePaidCourseInitial&) const = default;
};
struct FreePaidCourseLoading {
    bool operator==(const FreePaidCourseLoading&) const = default;
};
struct FreePaidCourseNoData {
    bool operator==(const FreePaidCourseNoData&) const = default;
};
// Never empty, in the server's order.
struct FreePaidCourseLoaded {
    QList<AllCourseData> courses;
    bool operator==(const FreePaidCourseLoaded&) const = default;
};
struct FreePaidCourseError {
    // The failure's text.
    QString message;
    bool operator==(const FreePaidCourseError&) const = default;
};

using FreePaidCourseState = std::variant<FreePaidCourseInitial, FreePaidCourseLoading, FreePaidCourseNoData,
                                         FreePaidCourseLoaded, FreePaidCourseError>;
