#include "app/screens/folder_courses/category_wise_folder_courses_screen.h"

#include "app/api/network_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_category_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/folder_courses/filter_folder_courses_screen.h"
#include "app/screens/folder_courses/folder_level_courses_screen.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <QPointer>

CategoryWiseFolderCoursesScreen::CategoryWiseFolderCoursesScreen(QString title, QWidget* parent)
    : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("CategoryWiseFolderCoursesScreen"));
    tk::detach(loadCourseCategories());
}

CategoryWiseFolderCoursesScreen::~CategoryWiseFolderCoursesScreen() = default;

QCoro::Task<> CategoryWiseFolderCoursesScreen::loadCourseCategories()
{
    const QPointer<CategoryWiseFolderCoursesScreen> self = this;
    std::optional<QList<CourseCategoryData>> categories;
    try {
        const LocalRepo store;
        categories = store.getFolderCourseCategories();
        if (categories->isEmpty()) {
            tk::Json query = tk::Json::object();
            query["folder_course"] = "1";
            const NetworkHelper api;
            categories = co_await api.getCourseCategories(std::move(query));
            (void)store.setFolderCourseCategories(*categories);
        }
    } catch (...) {
        dLog(QStringLiteral("The folder course categories could not be loaded: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        categories.reset();
    }
    if (!self)
        co_return;
    self->setState([&] {
        self->m_loaded = true;
        self->m_categories = std::move(categories);
    });
}

QWidget* CategoryWiseFolderCoursesScreen::build()
{
    if (!m_loaded)
        return new Loading;
    if (!m_categories)
        return UIHelper::commonErrorMessage();
    if (m_categories->isEmpty()) {
        return new CustomScaffold({.body = new NoData(QString(), NoDataScreenType::defaultType), .showAppBar = false});
    }
    TabLayout::Properties page{.title = m_title, .nestedHeader = true};
    page.tabs.push_back(
        {QStringLiteral("All Batches"),
         new FolderLevelCoursesScreen(
             {.title = QStringLiteral("Folder Level Courses"), .showTitle = false, .showAppBar = false})});
    for (const CourseCategoryData& category : *m_categories) {
        page.tabs.push_back({category.examName, new FilterFolderCoursesScreen(
                                                    {.examId = category.id, .showAppBar = false, .showTitle = false})});
    }
    return new TabLayout(std::move(page));
}
