/*
 * Shows the full course catalogue from the shared controller. build asks for the cached list and
 * then for the server's, in that order, and a BlocBuilder redraws on the states that follow. A
 * loaded list is stored, passed to the topic sync and drawn as cards.
 */
#include "app/screens/courses/all_courses.h"

#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/screens/courses/all_course_card.h"
#include "app/screens/courses/course_list_sync.h"
#include "app/screens/courses/course_widgets.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

namespace {

const QString kAllCoursesSlugsKey = QStringLiteral("ALL_COURSES_SLUGS_LIST");

} // namespace

AllCourses::AllCourses(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("AllCourses"));
}

QWidget* AllCourses::build()
{
    PaidCoursesBloc& courseBloc = tk::read<PaidCoursesBloc>(this);
    courseBloc.add(LoadAllCoursesCache{});
    courseBloc.add(LoadAllCourses{});
    // Capturing the reference captures the controller itself, not the local name, so the function
    // can use it after build has returned, for as long as the controller lives.
    return new tk::BlocBuilder<PaidCoursesState>(
        courseBloc, [&courseBloc](const PaidCoursesState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<AllCoursesLoaded>(&state)) {
                // An empty list is neither stored nor synced: the catalogue is asked for again and
                // the spinner stays.
                if (loaded->courses.isEmpty()) {
                    courseBloc.add(LoadAllCourses{});
                    return new Loading;
                }
                // A narrowed list holds part of the catalogue, and storing it would lose the other
                // courses for the pages that read the stored copy.
                if (!loaded->narrowed)
                    (void)LocalRepo().setAllCourses(loaded->courses);
                course_list_sync::syncCourseTopics(loaded->courses, kAllCoursesSlugsKey);
                return allCourseCardList(loaded->courses);
            }
            if (std::holds_alternative<NoCourses>(state))
                return new NoData(QStringLiteral("No Courses"), NoDataScreenType::defaultType);
            if (const auto* error = std::get_if<CourseError>(&state))
                return course_widgets::centredText(error->message);
            return new Loading;
        });
}
