#include "app/screens/folder_courses/folder_level_courses_detail_screen.h"

#include "app/blocs/folder_course_content/folder_course_content_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_text.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/folder_courses/folder_course_details_body.h"
#include "app/ui/loading.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/widgets/bloc_builder.h"

FolderLevelCoursesDetailScreen::FolderLevelCoursesDetailScreen(const AllCourseData& course, bool hideOverview,
                                                               QWidget* parent)
    : tk::Screen(parent),
      m_course(std::make_unique<AllCourseData>(course)),
      m_bloc(std::make_unique<FolderCourseContentBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FolderLevelCoursesDetailScreen"));
    // Every way back (the arrow, the system back) ends a linked course's
    // requests to its institute before the page goes.
    new tk::WillPopScope(this, []() -> QCoro::Task<bool> {
        restoreBaseUrl();
        co_return true;
    });
    m_bloc->add(LoadFolderCourseContentEvent{.course = course, .hideOverview = hideOverview});
}

FolderLevelCoursesDetailScreen::~FolderLevelCoursesDetailScreen()
{
    m_bloc->close();
}

QWidget* FolderLevelCoursesDetailScreen::build()
{
    return new tk::BlocBuilder<FolderCourseContentState>(
        *m_bloc, [this](const FolderCourseContentState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<FolderLevelCourseContentLoaded>(&state))
                return new FolderCourseDetailsBody(*m_course, *loaded->tabs);
            QWidget* body = nullptr;
            if (std::holds_alternative<FolderLevelCourseContentLoading>(state))
                body = new Loading;
            else if (std::holds_alternative<FolderLevelCourseContentError>(state))
                body = UIHelper::commonErrorMessage();
            else
                body = new QWidget;
            return new CustomScaffold({.body = body, .title = courseText(m_course->courseName)});
        });
}
