#include "app/screens/folder_courses/filter_folder_courses_screen.h"

#include "app/blocs/folder_level_courses/folder_level_courses_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/folder_courses/folder_course_list.h"
#include "toolkit/widgets/bloc_builder.h"

FilterFolderCoursesScreen::FilterFolderCoursesScreen(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_bloc(std::make_unique<FolderLevelCoursesBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FilterFolderCoursesScreen"));
}

FilterFolderCoursesScreen::~FilterFolderCoursesScreen()
{
    m_bloc->close();
}

QWidget* FilterFolderCoursesScreen::build()
{
    m_bloc->add(LoadFilterFolderCourses{
        {{QStringLiteral("start"), QStringLiteral("-1")}, {QStringLiteral("exam_id"), m_properties.examId}}});
    auto* list =
        new tk::BlocBuilder<FolderLevelCoursesState>(*m_bloc, [this](const FolderLevelCoursesState& state, QWidget*) {
            return folder_course_list::forState(
                state, [](const AllCourseData& course) { return StyleHelper::getFolderLevelCourseCard(course); }, true,
                folder_course_list::kFilterCoursesSlugsKey, [this] { setState(); });
        });
    return new CustomScaffold({.body = list,
                               .showAppBar = m_properties.showAppBar,
                               .title = m_properties.showTitle ? std::optional(m_properties.title) : std::nullopt});
}
