#pragma once

#include "app/models/courses/course_record_data.h"

#include <QList>

#include <variant>

// Every state but the first and the empty one carries the demo items
// gathered so far, so a list keeps showing them while a page loads or after
// one failed.
struct CourseDemoInitial {
    bool operator==(const CourseDemoInitial&) const = default;
};
struct CourseDemoLoading {
    QList<CourseRecordData> items;
    bool operator==(const CourseDemoLoading&) const = default;
};
struct CourseDemoLoaded {
    QList<CourseRecordData> items;
    bool operator==(const CourseDemoLoaded&) const = default;
};
struct CourseDemoNoData {
    bool operator==(const CourseDemoNoData&) const = default;
};
struct CourseDemoError {
    QList<CourseRecordData> items;
    bool operator==(const CourseDemoError&) const = default;
};

using CourseDemoState =
    std::variant<CourseDemoInitial, CourseDemoLoading, CourseDemoLoaded, CourseDemoNoData, CourseDemoError>;
