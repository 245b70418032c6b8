#pragma once

#include <QMap>
#include <QString>

#include <variant>

// The query fields a catalogue load sends as they are.
using CourseQueryFields = QMap<QString, QString>;

// One folder level ("parent_id", "exam_id").
struct LoadFolderCourses {
    CourseQueryFields queries;
    bool operator==(const LoadFolderCourses&) const = default;
};
// The folder courses of one exam category ("start", "exam_id").
struct LoadFilterFolderCourses {
    CourseQueryFields queries;
    bool operator==(const LoadFilterFolderCourses&) const = default;
};
// The free folder courses ("parent_id").
struct LoadFreeFolderCourses {
    CourseQueryFields queries;
    bool operator==(const LoadFreeFolderCourses&) const = default;
};
// One course by its id.
struct LoadFolderCourseById {
    QString courseId;
    bool operator==(const LoadFolderCourseById&) const = default;
};
// The level that holds a folder ("current_folder_id"), found through the
// folder's parent.
struct LoadFolderCoursesParent {
    CourseQueryFields queries;
    bool operator==(const LoadFolderCoursesParent&) const = default;
};

using FolderLevelCoursesEvent = std::variant<LoadFolderCourses, LoadFilterFolderCourses, LoadFreeFolderCourses,
                                             LoadFolderCourseById, LoadFolderCoursesParent>;
