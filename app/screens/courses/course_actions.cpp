/*
 * Leads from the course screens to the rest of the app. Recorded classes are opened through the
 * shared screen factory, with a screen id and a positional argument list. The folder course and
 * the free claim are coroutines run detached, so their callers return at once.
 */
#include "app/screens/courses/course_actions.h"

#include "app/config/screen_factories.h"
#include "app/helpers/course_purchase_helper.h"
#include "app/helpers/folder_course_helper.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/all_course_data.h"
#include "toolkit/async/detach.h"

#include <QVariant>

namespace course_actions {
namespace {

QVariant optionalText(const std::optional<QString>& text)
{
    // None becomes an invalid QVariant, which keeps its place in the list and stays distinct from
    // an empty text.
    return text ? QVariant(*text) : QVariant();
}

void open(const QWidget* context, ScreenId id, QVariantList arguments)
{
    moveTo(context, ScreenFactories::shared().make({id, std::move(arguments)}));
}

} // namespace

void openCourseRecorded(const QWidget* context, const RecordedLevel& level, bool isPaid, const AllCourseData& course)
{
    // The values carry no names, so their order is the contract with whoever unpacks the request.
    open(context, ScreenId::CourseRecorded,
         {level.courseId, level.subjectId, level.topicId, isPaid, QVariant::fromValue(course),
          optionalText(level.conceptId), optionalText(level.title)});
}

void openFolderCourse(const QWidget* context, const AllCourseData& course)
{
    // Pushed, with its overview, behind the same Aadhaar check as the
    // catalogue's entries.
    tk::detach(FolderCourseHelper::openCourseScreen(context, course, false, false));
}

void startPurchase(const QWidget* context, const AllCourseData& course, bool isLinkedCourse)
{
    CoursePurchaseHelper::startPurchase(context, course, isLinkedCourse);
}

// The course is a by-value coroutine parameter, so it lives in the coroutine frame; a capture
// would die with the temporary lambda.
void buyCourseForFree(const QWidget* context, const AllCourseData& course)
{
    // The outcome is shown by the claim itself; nothing here waits for it.
    tk::detach([](const QWidget* page, AllCourseData claimed) -> QCoro::Task<> {
        (void)co_await CoursePurchaseHelper::buyCourseForFree(page, std::move(claimed));
    }(context, course));
}

} // namespace course_actions
