#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/my_course_type.h"

#include <QList>
#include <QString>

#include <utility>
#include <variant>

// Query fields a screen hands over to be sent as they are, in their order.
using PaidCoursesQuery = QList<std::pair<QString, QString>>;

// What the course list screens and the course details screen ask of the
// course list controller.
struct LoadMyCourses {
    MyCourseType type = MyCourseType::all;
    bool operator==(const LoadMyCourses&) const = default;
};
struct LoadMyCoursesCache {
    bool operator==(const LoadMyCoursesCache&) const = default;
};
struct LoadAllCourses {
    // Empty, or "exam_name" for one category.
    PaidCoursesQuery query;
    bool operator==(const LoadAllCourses&) const = default;
};
struct LoadAllCoursesCache {
    bool operator==(const LoadAllCoursesCache&) const = default;
};
struct LoadTobrinetFilterCourses {
    // "exam".
    PaidCoursesQuery query;
    bool operator==(const LoadTobrinetFilterCourses&) const = default;
};
struct LoadSubCategories {
    QString exam;
    bool operator==(const LoadSubCategories&) const = default;
};
struct LoadCourseById {
    QString id;
    bool operator==(const LoadCourseById&) const = default;
};
struct LoadCourseByModel {
    AllCourseData course;
    bool operator==(const LoadCourseByModel&) const = default;
};

using PaidCoursesEvent = std::variant<LoadMyCourses, LoadMyCoursesCache, LoadAllCourses, LoadAllCoursesCache,
                                      LoadTobrinetFilterCourses, LoadSubCategories, LoadCourseById, LoadCourseByModel>;
