#include "app/screens/folder_courses/sub_folder_content_screen.h"

#include "app/blocs/folder_content/sub_folder_content_bloc.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/main/route_observer.h"
#include "app/models/courses/content_parent_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/folder_courses/folder_content_list_view.h"
#include "app/ui/folder_course_content_based_search_bar.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QPointer>

namespace {

constexpr tk::Color kBackground{0xFFFFFFFF};

// The first parent record of `folderId`; none when the answer has none.
QCoro::Task<std::optional<ContentParentData>> parentFolderOf(QString courseId, QString folderId)
{
    tk::Json queries = tk::Json::object();
    queries["start"] = "-1";
    queries["course_id"] = courseId;
    queries["current_folder_id"] = folderId;
    const std::optional<QList<ContentParentData>> parents =
        co_await NetworkHelper().getContentFolderParent(std::move(queries));
    if (!parents || parents->isEmpty())
        co_return std::nullopt;
    co_return parents->first();
}

} // namespace

SubFolderContentScreen::SubFolderContentScreen(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_uncovered(routeObserver().subscribe(this, {.didPopNext = [this] { bloc().add(ReloadCompletionStatus{}); }}))
{
    setObjectName(QStringLiteral("SubFolderContentScreen"));
    if (m_properties.showAppBar) {
        new tk::WillPopScope(this, [this]() -> QCoro::Task<bool> {
            // One walk at a time: a second back while it runs is ignored.
            if (std::exchange(m_goingBack, true))
                co_return false;
            const QPointer<SubFolderContentScreen> self = this;
            const bool close =
                co_await handleBackNavigation(this, m_properties.courseId, m_properties.course, m_properties.folderId);
            if (self)
                self->m_goingBack = false;
            co_return close;
        });
    }
}

SubFolderContentScreen::~SubFolderContentScreen() = default;

SubFolderContentBloc& SubFolderContentScreen::bloc() const
{
    return tk::read<SubFolderContentBloc>(this);
}

ContentQueryFields SubFolderContentScreen::pageQueries(int start) const
{
    ContentQueryFields queries = {{QStringLiteral("start"), QString::number(start)},
                                  {QStringLiteral("course_id"), m_properties.courseId},
                                  {QStringLiteral("parent_id"), m_properties.folderId}};
    if (m_properties.filter)
        queries.insert(QStringLiteral("type"), type(*m_properties.filter));
    return queries;
}

QWidget* SubFolderContentScreen::build()
{
    SubFolderContentBloc& controller = bloc();
    m_view = new FolderContentListView({.makeCard =
                                            [course = m_properties.course, filter = m_properties.filter](
                                                const CourseRecordData& item, const QStringList& completedIds) {
                                                return StyleHelper::getSubFolderContentCard(
                                                    item, course, filter ? QVariant::fromValue(*filter) : QVariant(),
                                                    completedIds);
                                            },
                                        .requestNextPage = [this] { return requestNextPage(); },
                                        .background = tk::toQColor(kBackground)});
    new tk::BlocListener<SubFolderContentState>(
        controller,
        [this](const SubFolderContentState& state) {
            if (const auto* loaded = std::get_if<SubFolderContentLoaded>(&state)) {
                if (!m_searchBar) {
                    m_searchBar = new FolderCourseContentBasedSearchBar(
                        {.isInitial = false, .courseId = m_properties.courseId, .parentId = m_properties.folderId});
                    m_view->setSearchBar(m_searchBar);
                }
                m_view->showContent(loaded->content);
            } else if (std::holds_alternative<SubFolderContentLoading>(state)) {
                if (m_pageOffset < 1)
                    m_view->showLoading();
            } else if (std::holds_alternative<SubFolderContentNoData>(state)) {
                m_view->showNoData();
            } else if (std::holds_alternative<SubFolderContentError>(state)) {
                m_view->showError();
            }
        },
        {}, m_view);
    controller.add(LoadSubFolderContent{pageQueries(0)});
    return new CustomScaffold({.body = m_view, .showAppBar = m_properties.showAppBar, .backgroundColor = kBackground});
}

bool SubFolderContentScreen::requestNextPage()
{
    const auto* loaded = std::get_if<SubFolderContentLoaded>(&bloc().state());
    if (!loaded || !loaded->content.hasMore || loaded->content.isSearchResult)
        return false;
    m_pageOffset += 20;
    bloc().add(LoadSubFolderContent{pageQueries(m_pageOffset)});
    return true;
}

QCoro::Task<bool> SubFolderContentScreen::handleBackNavigation(const QWidget* context, QString courseId,
                                                               AllCourseData course, QString folderId)
{
    const QPointer<const QWidget> guard = context;
    try {
        const std::optional<ContentParentData> parent = co_await parentFolderOf(courseId, folderId);
        if (!parent)
            co_return false;
        const QString parentCourseId = parent->courseId.value_or(QString());
        const QString parentId = parent->id.value_or(QString());
        const std::optional<ContentParentData> grandParent = co_await parentFolderOf(parentCourseId, parentId);
        if (!grandParent)
            co_return true;
        if (guard) {
            moveTo(guard,
                   new SubFolderContentScreen(
                       {.showAppBar = true, .courseId = parentCourseId, .folderId = parentId, .course = course}),
                   {.pushReplacement = true});
        }
    } catch (...) {
        dLog(QStringLiteral("The parent folder could not be looked up: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
    co_return false;
}
