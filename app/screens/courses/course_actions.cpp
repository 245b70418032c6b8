#include "app/screens/courses/course_actions.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/all_course_data.h"

#include <QVariant>

namespace course_actions {
namespace {

QVariant optionalText(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

void open(const QWidget* context, ScreenId id, QVariantList arguments)
{
    moveTo(context, ScreenFactories::shared().make({id, std::move(arguments)}));
}

} // namespace

void openCourseRecorded(const QWidget* context, const RecordedLevel& level, bool isPaid, const AllCourseData& course)
{
    open(context, ScreenId::CourseRecorded,
         {level.courseId, level.subjectId, level.topicId, isPaid, QVariant::fromValue(course),
          optionalText(level.conceptId), optionalText(level.title)});
}

void openFolderCourse(const QWidget* context, const AllCourseData& course)
{
    // The parent "-1" (the course's top level); neither replacing the page
    // nor coming from a deep link.
    open(context, ScreenId::FolderLevelCoursesDetailScreen,
         {QVariant::fromValue(course), QStringLiteral("-1"), false, false});
}

void startPurchase(const QWidget* context, const AllCourseData& course, bool isLinkedCourse)
{
    open(context, ScreenId::CoursePurchaseHelper, {QVariant::fromValue(course), isLinkedCourse});
}

void buyCourseForFree(const QWidget* context, const AllCourseData& course)
{
    open(context, ScreenId::CoursePurchaseHelper, {QVariant::fromValue(course), false, true});
}

} // namespace course_actions
