#pragma once

#include <QString>

#include <variant>

// The first page of a course's free demo content.
struct LoadCourseDemoData {
    QString start = QStringLiteral("0");
    QString courseId;
    // The course's "folder_wise_course" as text.
    QString folderWiseCourse;
    bool operator==(const LoadCourseDemoData&) const = default;
};
// The next page of the course loaded last.
struct LoadMoreCourseDemoData {
    bool operator==(const LoadMoreCourseDemoData&) const = default;
};

using CourseDemoEvent = std::variant<LoadCourseDemoData, LoadMoreCourseDemoData>;
