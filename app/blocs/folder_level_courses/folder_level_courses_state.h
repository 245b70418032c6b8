#pragma once

#include "app/models/courses/all_course_data.h"

#include <QList>
#include <QString>

#include <variant>

// The states compare by value: the same list arriving twice in a row is
// drawn once.

struct FolderLevelCoursesInitial {
    bool operator==(const FolderLevelCoursesInitial&) const = default;
};
struct FolderLevelCoursesLoading {
    bool operator==(const FolderLevelCoursesLoading&) const = default;
};
// At least one entry, in the server's order.
struct FolderLevelCoursesLoaded {
    QList<AllCourseData> courses;
    bool operator==(const FolderLevelCoursesLoaded&) const = default;
};
// An empty or absent list, or no course for an id.
struct FolderLevelCoursesNoData {
    bool operator==(const FolderLevelCoursesNoData&) const = default;
};
// The level above a folder is empty.
struct ParentFolderLevelCoursesNoData {
    bool operator==(const ParentFolderLevelCoursesNoData&) const = default;
};
struct FolderCourseByIdLoaded {
    AllCourseData course;
    bool operator==(const FolderCourseByIdLoaded&) const = default;
};
struct FolderLevelCoursesError {
    // The failure's text.
    QString message;
    bool operator==(const FolderLevelCoursesError&) const = default;
};

using FolderLevelCoursesState =
    std::variant<FolderLevelCoursesInitial, FolderLevelCoursesLoading, FolderLevelCoursesLoaded,
                 FolderLevelCoursesNoData, ParentFolderLevelCoursesNoData, FolderCourseByIdLoaded,
                 FolderLevelCoursesError>;
