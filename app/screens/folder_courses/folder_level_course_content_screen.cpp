#include "app/screens/folder_courses/folder_level_course_content_screen.h"

#include "app/blocs/folder_content/folder_initial_content_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/screens/folder_courses/folder_content_list_view.h"
#include "app/ui/folder_course_content_based_search_bar.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLineEdit>

FolderLevelCourseContentScreen::FolderLevelCourseContentScreen(AllCourseData course, std::optional<QString> courseId,
                                                               QWidget* parent)
    : tk::Screen(parent),
      m_course(std::move(course)),
      m_courseId(courseId.value_or(courseText(m_course.id))),
      m_searchField(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FolderLevelCourseContentScreen"));
    m_searchField->hide();
}

FolderLevelCourseContentScreen::~FolderLevelCourseContentScreen() = default;

QWidget* FolderLevelCourseContentScreen::build()
{
    auto* scope = new tk::ProviderScope;
    scope->provide<FolderInitialContentBloc>(
        [] { return std::make_unique<FolderInitialContentBloc>(NetworkHelper()); });
    m_bloc = scope->find<FolderInitialContentBloc>();
    m_view = new FolderContentListView(
        {.makeCard =
             [course = m_course](const CourseRecordData& item, const QStringList& completedIds) {
                 return StyleHelper::getFolderCourseContentCard(item, course, completedIds);
             },
         .requestNextPage = [this] { return requestNextPage(); }});
    scope->setChild(m_view);
    new tk::BlocListener<FolderInitialContentState>(
        *m_bloc,
        [this](const FolderInitialContentState& state) {
            if (const auto* loaded = std::get_if<FolderInitialContentLoaded>(&state)) {
                if (!loaded->content.items.isEmpty()) {
                    m_currentFolderId = courseText(loaded->content.items.first()->parentId);
                    if (!m_searchBar) {
                        m_searchBar = new FolderCourseContentBasedSearchBar(
                            {.isInitial = true, .courseId = m_courseId, .field = m_searchField});
                        m_view->setSearchBar(m_searchBar);
                    }
                    m_searchBar->setParentId(m_currentFolderId);
                }
                m_view->showContent(loaded->content);
            } else if (std::holds_alternative<FolderInitialContentLoading>(state)) {
                if (m_pageOffset == 0)
                    m_view->showLoading();
            } else if (std::holds_alternative<FolderInitialContentNoData>(state)) {
                m_view->showNoData();
            } else if (std::holds_alternative<FolderInitialContentError>(state)) {
                m_view->showError();
            }
        },
        {}, m_view);
    m_bloc->add(LoadFolderInitialContent{{{QStringLiteral("start"), QStringLiteral("0")},
                                          {QStringLiteral("course_id"), m_courseId},
                                          {QStringLiteral("parent_id"), QStringLiteral("-1")}}});
    return scope;
}

bool FolderLevelCourseContentScreen::requestNextPage()
{
    const auto* loaded = std::get_if<FolderInitialContentLoaded>(&m_bloc->state());
    if (!loaded || !loaded->content.hasMore || loaded->content.isSearchResult)
        return false;
    m_pageOffset += 20;
    const QString parentId =
        loaded->content.items.isEmpty() ? QStringLiteral("-1") : courseText(loaded->content.items.first()->parentId);
    m_bloc->add(LoadFolderInitialContent{{{QStringLiteral("start"), QString::number(m_pageOffset)},
                                          {QStringLiteral("course_id"), m_courseId},
                                          {QStringLiteral("parent_id"), parentId}}});
    return true;
}
