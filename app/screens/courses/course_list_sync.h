#pragma once

#include <QList>
#include <QString>

struct AllCourseData;
struct CourseCategoryData;
struct MyCourseData;

// What the course list screens share: the stored lists they start from,
// and the course push topics kept in step with every list they draw, under
// the screen's own key, in the background (a failure goes to the
// uncaught-error handler).
namespace course_list_sync {

// Each course's topic in its paid form.
void syncMyCourseTopics(const QList<MyCourseData>& courses, const QString& key);
// Each course's topic in the paid form when it is bought ("is_paid" "1"),
// else the not-paid form.
void syncCourseTopics(const QList<AllCourseData>& courses, const QString& key);

// The stored catalogue and categories; a store that does not read is an
// empty list (the failure goes to the uncaught-error handler).
[[nodiscard]] QList<AllCourseData> storedAllCourses();
[[nodiscard]] QList<CourseCategoryData> storedCourseCategories();

} // namespace course_list_sync
