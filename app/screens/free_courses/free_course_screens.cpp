/*
 * Ties three screen ids to functions that build their screens from a request's positional
 * arguments. A missing title is no error: QList::value gives an empty QVariant, which reads as an
 * empty string.
 */
#include "app/screens/free_courses/free_course_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/courses/free_paid_course.h"
#include "app/screens/free_courses/free_courses.h"
#include "app/screens/workshop/workshop_screen.h"

#include <QVariant>

void addFreeCourseScreens(ScreenFactories& factories)
{
    // (title, from home)
    factories.add(ScreenId::FreeCourses, [](const ScreenRequest& spec) {
        // An absent second argument counts as true, and only one that converts to false turns the
        // flag off. Testing isValid first matters because an empty QVariant would itself convert
        // to false.
        const QVariant fromHome = spec.arguments.value(1);
        return new FreeCourses(spec.arguments.value(0).toString(), !fromHome.isValid() || fromHome.toBool());
    });
    // (title)
    factories.add(ScreenId::FreePaidCourse,
                  [](const ScreenRequest& spec) { return new FreePaidCourse(spec.arguments.value(0).toString()); });
    // (title)
    factories.add(ScreenId::WorkshopScreen,
                  [](const ScreenRequest& spec) { return new WorkshopScreen(spec.arguments.value(0).toString()); });
}
