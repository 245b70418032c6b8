#include "app/screens/folder_courses/folder_level_courses_screen.h"

#include "app/blocs/folder_level_courses/folder_level_courses_bloc.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/folder_courses/folder_course_list.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QPointer>

namespace {

const QString kTop = QStringLiteral("-1");

} // namespace

FolderLevelCoursesScreen::FolderLevelCoursesScreen(Properties properties, QWidget* parent)
    : tk::Screen(parent),
      m_properties(std::move(properties)),
      m_bloc(std::make_unique<FolderLevelCoursesBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FolderLevelCoursesScreen"));
    // The app bar's arrow and the system back both come here; the page never
    // goes by itself.
    new tk::WillPopScope(this, [this] { return moveBack(); });
    // A level that turned out empty shows the top of the tree instead.
    new tk::BlocListener<FolderLevelCoursesState>(
        *m_bloc,
        [this](const FolderLevelCoursesState& state) {
            if (std::holds_alternative<ParentFolderLevelCoursesNoData>(state))
                m_bloc->add(LoadFolderCourses{{{QStringLiteral("parent_id"), kTop}}});
        },
        {}, this);
}

FolderLevelCoursesScreen::~FolderLevelCoursesScreen()
{
    m_bloc->close();
}

QWidget* FolderLevelCoursesScreen::build()
{
    const Properties& p = m_properties;
    // Coming back to a level whose parent is unknown, the level is found
    // through the folder the user came back from.
    if (p.cameBackFrom == kTop || p.parentId != kTop || p.folderId == kTop) {
        m_bloc->add(LoadFolderCourses{{{QStringLiteral("parent_id"), p.folderId}, {QStringLiteral("exam_id"), {}}}});
    } else {
        m_bloc->add(LoadFolderCoursesParent{{{QStringLiteral("current_folder_id"), p.cameBackFrom}}});
    }
    if (!leavesOnBack())
        tk::detach(lookUpParent());
    auto* list = new tk::BlocBuilder<FolderLevelCoursesState>(
        *m_bloc, [this, root = p.initialParentId](const FolderLevelCoursesState& state, QWidget*) {
            return folder_course_list::forState(
                state,
                [root](const AllCourseData& course) { return StyleHelper::getFolderLevelCourseCard(course, root); },
                true, folder_course_list::kFolderCoursesSlugsKey, [this] { setState(); });
        });
    return new CustomScaffold(
        {.body = list, .showAppBar = p.showAppBar, .title = p.showTitle ? std::optional(p.title) : std::nullopt});
}

bool FolderLevelCoursesScreen::leavesOnBack() const
{
    const Properties& p = m_properties;
    return p.folderId == kTop || p.folderId == p.initialParentId || (p.parentId == kTop && p.initialParentId != kTop);
}

QCoro::Task<> FolderLevelCoursesScreen::lookUpParent()
{
    const QPointer<FolderLevelCoursesScreen> self = this;
    const QString folderId = m_properties.folderId;
    const NetworkHelper api;
    AllCourseData parent;
    try {
        parent = co_await api.getCurrentFolderParentId(folderId);
    } catch (...) {
        dLog(QStringLiteral("The parent folder could not be looked up: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        co_return;
    }
    if (self)
        self->m_parent = ParentLevel{.parentId = courseText(parent.parentId), .title = courseText(parent.courseName)};
}

QCoro::Task<bool> FolderLevelCoursesScreen::moveBack()
{
    // Without the level above (the platform has not answered) back leaves
    // the catalogue rather than wait.
    if (leavesOnBack() || !m_parent)
        co_return true;
    const Properties& p = m_properties;
    moveTo(this,
           new FolderLevelCoursesScreen({.folderId = p.parentId,
                                         .initialParentId = p.initialParentId,
                                         .cameBackFrom = p.folderId,
                                         .parentId = m_parent->parentId,
                                         .title = m_parent->title}),
           {.pushReplacement = true});
    co_return false;
}
