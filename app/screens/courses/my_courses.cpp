#include "app/screens/courses/my_courses.h"

#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/style_helper.h"
#include "app/screens/courses/course_list_sync.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/storage/local_repo.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

namespace {

const QString kMyCoursesSlugsKey = QStringLiteral("MY_COURSES_SLUGS_LIST");

bool redrawsMyCourses(const PaidCoursesState& state)
{
    return std::holds_alternative<MyCoursesLoaded>(state) || std::holds_alternative<NoCourses>(state) ||
           std::holds_alternative<CourseError>(state) || std::holds_alternative<CoursesLoading>(state);
}

} // namespace

MyCourses::MyCourses(bool showAppBar, QString title, QWidget* parent)
    : tk::Screen(parent), m_showAppBar(showAppBar), m_title(std::move(title))
{
    setObjectName(QStringLiteral("MyCourses"));
}

QWidget* MyCourses::build()
{
    // Once, when the page is first shown (it is kept alive, so a tab shown
    // again is not built again): the controller is found from the page's
    // place in the tree.
    if (!m_courseBloc) {
        m_courseBloc = &tk::read<PaidCoursesBloc>(this);
        // Back from a linked course: the list is the app's own institute's.
        restoreBaseUrl();
        m_courseBloc->add(LoadMyCoursesCache{});
        m_courseBloc->add(LoadMyCourses{});
    }
    return new CustomScaffold({.body = buildCourseList(),
                               .showAppBar = m_showAppBar,
                               .backgroundColor = course_style::kLightGrey,
                               .title = m_title});
}

QWidget* MyCourses::buildCourseList()
{
    return new tk::BlocBuilder<PaidCoursesState>(
        *m_courseBloc,
        [this](const PaidCoursesState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<MyCoursesLoaded>(&state)) {
                if (loaded->courses.isEmpty()) {
                    // An empty cache: the server's answer is NoCourses when it
                    // has none, so this asks once.
                    m_courseBloc->add(LoadMyCourses{});
                    return new Loading;
                }
                (void)LocalRepo().setMyCourses(loaded->courses);
                course_list_sync::syncMyCourseTopics(loaded->courses, kMyCoursesSlugsKey);
                return new CustomListBuilder(
                    loaded->courses, [courses = loaded->courses, expiry = loaded->expiryDateEnabled](int index) {
                        return StyleHelper::getMyCourseCard(courses.at(index), std::nullopt, expiry);
                    });
            }
            if (std::holds_alternative<NoCourses>(state))
                return new NoData(QStringLiteral("You haven't purchased any courses"), NoDataScreenType::defaultType);
            if (const auto* error = std::get_if<CourseError>(&state))
                return course_widgets::centredText(error->message);
            return new Loading;
        },
        [](const PaidCoursesState&, const PaidCoursesState& current) { return redrawsMyCourses(current); });
}
