#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_sub_category_data_model.h"
#include "app/models/courses/my_course_data.h"

#include <QList>
#include <QString>

#include <variant>

// What the course list controller reports. Every screen that shares it sees
// every state and draws only those of its own loads.
struct PaidCoursesInitial {
    bool operator==(const PaidCoursesInitial&) const = default;
};
struct MyCoursesLoading {
    bool operator==(const MyCoursesLoading&) const = default;
};
struct MyCoursesLoaded {
    QList<MyCourseData> courses;
    // The remote configuration's course EXPIRY_DATE_ENABLED, "0" without
    // one: "1" shows expiry dates on the purchased-course cards.
    QString expiryDateEnabled;
    bool operator==(const MyCoursesLoaded&) const = default;
};
struct AllCoursesLoading {
    bool operator==(const AllCoursesLoading&) const = default;
};
struct AllCoursesLoaded {
    QList<AllCourseData> courses;
    // The answer to a request narrowed to one category ("exam_name"): not
    // the whole catalogue, so it must not replace the stored one.
    bool narrowed = false;
    bool operator==(const AllCoursesLoaded&) const = default;
};
// A sub-category or course-by-id load has started.
struct CoursesLoading {
    bool operator==(const CoursesLoading&) const = default;
};
struct SubCategoriesLoaded {
    QList<CourseSubCategoryDataModel> subCategories;
    bool operator==(const SubCategoriesLoaded&) const = default;
};
struct NoSubCategories {
    bool operator==(const NoSubCategories&) const = default;
};
struct CourseByIdLoaded {
    // The details screen shows the first.
    QList<AllCourseData> courses;
    bool operator==(const CourseByIdLoaded&) const = default;
};
// A fetched purchased-course list or course list was empty.
struct NoCourses {
    bool operator==(const NoCourses&) const = default;
};
struct CourseError {
    // The failure's text.
    QString message;
    bool operator==(const CourseError&) const = default;
};

using PaidCoursesState =
    std::variant<PaidCoursesInitial, MyCoursesLoading, MyCoursesLoaded, AllCoursesLoading, AllCoursesLoaded,
                 CoursesLoading, SubCategoriesLoaded, NoSubCategories, CourseByIdLoaded, NoCourses, CourseError>;
