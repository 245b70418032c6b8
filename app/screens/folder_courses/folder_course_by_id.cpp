#include "app/screens/folder_courses/folder_course_by_id.h"

#include "app/blocs/folder_level_courses/folder_level_courses_bloc.h"
#include "app/helpers/folder_course_helper.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/async/detach.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

FolderCourseById::FolderCourseById(QString courseId, QWidget* parent)
    : tk::Screen(parent), m_bloc(std::make_unique<FolderLevelCoursesBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FolderCourseById"));
    new tk::BlocListener<FolderLevelCoursesState>(
        *m_bloc,
        [this](const FolderLevelCoursesState& state) {
            if (const auto* loaded = std::get_if<FolderCourseByIdLoaded>(&state))
                tk::detach(FolderCourseHelper::openCourseScreen(this, loaded->course, false, true));
        },
        {}, this);
    m_bloc->add(LoadFolderCourseById{std::move(courseId)});
}

FolderCourseById::~FolderCourseById()
{
    m_bloc->close();
}

QWidget* FolderCourseById::build()
{
    auto* body = new tk::BlocBuilder<FolderLevelCoursesState>(
        *m_bloc, [](const FolderLevelCoursesState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<FolderLevelCoursesNoData>(state))
                return new NoData(QStringLiteral("No Data found"), NoDataScreenType::defaultType);
            if (std::holds_alternative<FolderLevelCoursesError>(state))
                return new Offline;
            return new Loading;
        });
    return new CustomScaffold({.body = body});
}
