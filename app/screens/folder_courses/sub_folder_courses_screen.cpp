#include "app/screens/folder_courses/sub_folder_courses_screen.h"

#include "app/blocs/sub_folder_courses/sub_folder_courses_bloc.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/tiles/folder_level_courses/folder_level_course_tile.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

SubFolderCoursesScreen::SubFolderCoursesScreen(QString courseId, QWidget* parent)
    : tk::Screen(parent), m_courseId(std::move(courseId))
{
    setObjectName(QStringLiteral("SubFolderCoursesScreen"));
}

QWidget* SubFolderCoursesScreen::build()
{
    SubFolderCoursesBloc& bloc = tk::read<SubFolderCoursesBloc>(this);
    bloc.add(LoadSubFolderCoursesEvent{.itemType = QStringLiteral("10"), .courseId = m_courseId});
    return new tk::BlocBuilder<SubFolderCoursesState>(
        bloc, [](const SubFolderCoursesState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<SubFolderCoursesLoadedState>(&state)) {
                const QList<AllCourseData> courses = loaded->courses;
                return new CustomListBuilder(courses, [courses](int index) {
                    return new FolderLevelCourseTile(
                        {.course = courses.at(index), .replace = true, .hideOverview = true});
                });
            }
            if (std::holds_alternative<SubFolderCoursesErrorState>(state))
                return UIHelper::commonErrorMessage();
            if (std::holds_alternative<SubFolderCoursesNoDataState>(state))
                return new NoData(QStringLiteral("No Contents Available"), NoDataScreenType::defaultType);
            if (std::holds_alternative<SubFolderCoursesLoadingState>(state))
                return new Loading;
            return new QWidget;
        });
}
