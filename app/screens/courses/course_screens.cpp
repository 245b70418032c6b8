/*
 * Ties each course screen id to a function that unpacks a request's positional arguments and makes
 * the widget. The arguments are read with value(), which gives an invalid QVariant past the end of
 * the list, so a short list is allowed and each missing value falls back as its entry decides. The
 * order noted above an entry must match what the callers put in.
 */
#include "app/screens/courses/course_screens.h"

#include "app/config/screen_factories.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/my_course_data.h"
#include "app/screens/courses/categorized_courses.h"
#include "app/screens/courses/course_details.h"
#include "app/screens/courses/course_subjects.h"
#include "app/screens/courses/linked_courses_screen.h"
#include "app/screens/courses/my_course_card.h"
#include "app/screens/courses/my_courses.h"
#include "app/screens/courses/paid_courses.h"
#include "app/screens/courses/tobrinet_filter_courses.h"

#include <QVariant>

namespace {

// None stands for a missing or invalid argument only. A valid one that cannot be converted to
// Record comes back as a default-made Record, not as none.
template<typename Record>
std::optional<Record> optionalArgument(const ScreenRequest& spec, int index)
{
    const QVariant value = spec.arguments.value(index);
    if (!value.isValid())
        return std::nullopt;
    return value.value<Record>();
}

} // namespace

void addCourseScreens(ScreenFactories& factories)
{
    // (my course, catalogue course, expiry switch)
    factories.add(ScreenId::MyCourseCard, [](const ScreenRequest& spec) {
        return new MyCourseCard(optionalArgument<MyCourseData>(spec, 0), optionalArgument<AllCourseData>(spec, 1),
                                spec.arguments.value(2).toString());
    });
    // (course id, paid flag, course)
    factories.add(ScreenId::CourseSubjects, [](const ScreenRequest& spec) {
        // A missing paid flag reads as false, and a missing course becomes a blank record.
        return new CourseSubjects(spec.arguments.value(0).toString(), spec.arguments.value(1).toBool(),
                                  optionalArgument<AllCourseData>(spec, 2).value_or(AllCourseData{}));
    });
    // (course) or (none, course id)
    factories.add(ScreenId::CourseDetails, [](const ScreenRequest& spec) -> QWidget* {
        // A record wins over an id. With neither, the id is empty and the page opens without
        // naming a course.
        if (const std::optional<AllCourseData> course = optionalArgument<AllCourseData>(spec, 0))
            return new CourseDetails(*course);
        return new CourseDetails(spec.arguments.value(1).toString());
    });
    // (app bar, title)
    factories.add(ScreenId::MyCourses, [](const ScreenRequest& spec) {
        // A missing app bar argument means true; toBool() alone would turn it into false.
        const QVariant appBar = spec.arguments.value(0);
        const QVariant title = spec.arguments.value(1);
        // Only a missing title gets the default; an empty one that was passed is kept.
        return new MyCourses(!appBar.isValid() || appBar.toBool(),
                             title.isValid() ? title.toString() : QStringLiteral("My Courses "));
    });
    factories.add(ScreenId::PaidCourses, [](const ScreenRequest&) { return new PaidCourses; });
    factories.add(ScreenId::CategorizedCourses, [](const ScreenRequest&) { return new CategorizedCourses; });
    // (exam)
    factories.add(ScreenId::TobrinetFilterCourses, [](const ScreenRequest& spec) {
        return new TobrinetFilterCourses(spec.arguments.value(0).toString());
    });
    factories.add(ScreenId::LinkedCoursesScreen, [](const ScreenRequest&) { return new LinkedCoursesScreen; });
}
