#include "app/helpers/folder_course_helper.h"

#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/aadhaar_verification.h"
#include "app/screens/folder_courses/folder_level_courses_detail_screen.h"
#include "app/screens/folder_courses/folder_level_courses_screen.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"

#include <QPointer>

namespace FolderCourseHelper {

QCoro::Task<> openCourse(const QWidget* context, AllCourseData course, QString initialParentId, bool hideOverview,
                         bool replace)
{
    if (courseText(course.type) == u"COURSE") {
        co_await openCourseScreen(context, std::move(course), hideOverview, replace);
        co_return;
    }
    auto* level = new FolderLevelCoursesScreen({.folderId = courseText(course.id),
                                                .initialParentId = initialParentId,
                                                .parentId = courseText(course.parentId),
                                                .title = courseText(course.courseName)});
    // The only page of a navigator cannot give way: leaving the catalogue
    // would leave nothing to show.
    moveTo(context, level, {.pushReplacement = tk::Navigator::of(context).canPop()});
}

QCoro::Task<> openCourseScreen(const QWidget* context, AllCourseData course, bool hideOverview, bool replace)
{
    const QPointer<const QWidget> guard = context;
    const auto courseScreen = [course, hideOverview]() -> QWidget* {
        return new FolderLevelCoursesDetailScreen(course, hideOverview);
    };
    if (courseFlag(course.isPaid) && courseFlag(course.isAadharMandatory)) {
        bool verified = false;
        try {
            verified = co_await isUserAadharVerified();
        } catch (...) {
            if (guard)
                UIHelper::showMessage(guard, QString::fromStdString(tk::describeError(std::current_exception())));
            co_return;
        }
        if (!guard)
            co_return;
        if (!verified) {
            moveTo(guard, new AadhaarVerification(courseScreen), {.pushReplacement = replace});
            co_return;
        }
    }
    moveTo(guard, courseScreen(), {.pushReplacement = replace});
}

QCoro::Task<bool> isUserAadharVerified()
{
    const UserProfile profile = co_await LocalRepo().getUserProfileData();
    co_return profile.aadharImage && !UIHelper::isStringNOE(*profile.aadharImage);
}

} // namespace FolderCourseHelper
