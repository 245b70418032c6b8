/*
 * Turns course lists into push topic names and hands them, with the calling screen's key, to a
 * detached sync that drawing does not wait for. It also reads the stored lists the screens start
 * from, where a read that throws ends as a report and an empty list.
 */
#include "app/screens/courses/course_list_sync.h"

#include "app/helpers/notification_helper.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_category_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/my_course_data.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QStringList>

namespace course_list_sync {

void syncMyCourseTopics(const QList<MyCourseData>& courses, const QString& key)
{
    QStringList topics;
    for (const MyCourseData& course : courses)
        topics.append(NotificationHelper::composeTopicfromSlug(courseText(course.courseSlug)));
    // An empty course list is passed on too, as an empty set of topics under this key.
    tk::detach(NotificationHelper::syncTopicSubscriptions(std::move(topics), key));
}

void syncCourseTopics(const QList<AllCourseData>& courses, const QString& key)
{
    QStringList topics;
    for (const AllCourseData& course : courses)
        topics.append(
            NotificationHelper::composeTopicfromSlug(courseText(course.courseSlug), courseFlag(course.isPaid)));
    tk::detach(NotificationHelper::syncTopicSubscriptions(std::move(topics), key));
}

namespace {

// The return type is that of `read` itself, so `{}` in the handler is an empty list of the same
// kind. Stopping the exception here lets a screen start without its stored data.
template<typename Read>
auto readOrEmpty(Read read) -> decltype(read())
{
    try {
        return read();
    } catch (...) {
        tk::reportUncaught(std::current_exception());
        return {};
    }
}

} // namespace

QList<AllCourseData> storedAllCourses()
{
    return readOrEmpty([] { return LocalRepo().getAllCourses(); });
}

QList<CourseCategoryData> storedCourseCategories()
{
    return readOrEmpty([] { return LocalRepo().getCourseCategories(); });
}

} // namespace course_list_sync
