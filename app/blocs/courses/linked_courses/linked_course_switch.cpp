/*
 * Switches the API root to a linked institute, or back to the app's own, and tells the caller
 * whether to go on. The two functions that take a course read its root and linked course id and
 * leave the checks and the switch to switchToLinkedInstitute.
 */
#include "app/blocs/courses/linked_courses/linked_course_switch.h"

#include "app/config/api_root_switch.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/my_course_data.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <exception>
#include <stdexcept>

bool switchToLinkedInstitute(const QString& url, const QString& linkedCourseId, bool isEncrypted)
{
    QString root;
    try {
        if (UIHelper::isStringNOE(linkedCourseId))
            throw std::invalid_argument("a linked course needs its linked course id");
        // Checked here, before anything changes, so that a course that cannot
        // be switched to opens nothing instead of a page on the wrong root.
        root = acceptedApiRoot(isEncrypted ? Security::decrypt(url) : url);
    } catch (...) {
        tk::reportUncaught(std::current_exception());
        return false;
    }
    // Runs detached, so true means that the root was accepted and the switch started, not that it
    // has finished.
    tk::detach(setNewBaseUrlForLinkedCourses(root, linkedCourseId, false));
    return true;
}

bool switchToLinkedCourse(const AllCourseData& course)
{
    return switchToLinkedInstitute(course.apiUrl.value_or(QString()), courseText(course.linkedCourseId), false);
}

bool handleLinkedCourse(const MyCourseData& course)
{
    const QString linkedCourseId = courseText(course.linkedCourseId);
    // Restoring matters after a linked course was open: without it, this course's requests would
    // still go to that institute.
    if (UIHelper::isStringNOE(linkedCourseId)) {
        restoreBaseUrl();
        return true;
    }
    return switchToLinkedInstitute(courseText(course.apiUrl), linkedCourseId, true);
}
