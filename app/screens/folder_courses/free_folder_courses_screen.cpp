#include "app/screens/folder_courses/free_folder_courses_screen.h"

#include "app/blocs/folder_level_courses/folder_level_courses_bloc.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/folder_courses/folder_course_list.h"
#include "app/ui/tiles/folder_level_courses/folder_level_course_tile.h"
#include "toolkit/widgets/bloc_builder.h"

FreeFolderCoursesScreen::FreeFolderCoursesScreen(QString title, QWidget* parent)
    : tk::Screen(parent), m_title(std::move(title)), m_bloc(std::make_unique<FolderLevelCoursesBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FreeFolderCoursesScreen"));
}

FreeFolderCoursesScreen::~FreeFolderCoursesScreen()
{
    m_bloc->close();
}

QWidget* FreeFolderCoursesScreen::build()
{
    m_bloc->add(LoadFreeFolderCourses{{{QStringLiteral("parent_id"), QStringLiteral("-1")}}});
    auto* list =
        new tk::BlocBuilder<FolderLevelCoursesState>(*m_bloc, [this](const FolderLevelCoursesState& state, QWidget*) {
            return folder_course_list::forState(
                state, [](const AllCourseData& course) { return new FolderLevelCourseTile({.course = course}); }, false,
                folder_course_list::kFolderCoursesSlugsKey, [this] { setState(); });
        });
    return new CustomScaffold({.body = list, .title = m_title});
}
