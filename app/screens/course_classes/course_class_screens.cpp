#include "app/screens/course_classes/course_class_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/course_classes/course_demo_screen.h"
#include "app/screens/course_classes/course_live_upcoming.h"
#include "app/screens/course_classes/course_recorded.h"
#include "app/screens/course_classes/video_timetable.h"

#include <QVariant>

namespace {

std::optional<QString> optionalText(const QVariant& value)
{
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

void addCourseClassScreens(ScreenFactories& factories)
{
    // (course id, folder course, prefetched live and upcoming classes or
    // none, course)
    factories.add(ScreenId::CourseLiveUpcoming, [](const ScreenRequest& spec) {
        const QVariantList& a = spec.arguments;
        const QVariant prefetched = a.value(2);
        return new CourseLiveUpcoming(
            {.courseId = a.value(0).toString(),
             .isFolderCourse = a.value(1).toBool(),
             .liveUpcomingData =
                 prefetched.isValid() ? std::optional(prefetched.value<CourseLiveUpcomingData>()) : std::nullopt,
             .course = a.value(3).value<AllCourseData>()});
    });
    // (course id, subject id, topic id, purchased, course, concept id or
    // none, title or none)
    factories.add(ScreenId::CourseRecorded, [](const ScreenRequest& spec) {
        const QVariantList& a = spec.arguments;
        return new CourseRecorded({.courseId = a.value(0).toString(),
                                   .subjectId = a.value(1).toString(),
                                   .topicId = a.value(2).toString(),
                                   .isPurchased = a.value(3).toBool(),
                                   .conceptId = optionalText(a.value(5)),
                                   .course = a.value(4).value<AllCourseData>(),
                                   .title = optionalText(a.value(6))});
    });
    // (course, scroll direction)
    factories.add(ScreenId::CourseDemoScreen, [](const ScreenRequest& spec) {
        const QVariant direction = spec.arguments.value(1);
        return new CourseDemoScreen({.course = spec.arguments.value(0).value<AllCourseData>(),
                                     .direction = direction.isValid() ? direction.value<Axis>() : Axis::Vertical});
    });
    // (title)
    factories.add(ScreenId::VideoTimetable,
                  [](const ScreenRequest& spec) { return new VideoTimetable(spec.arguments.value(0).toString()); });
}
