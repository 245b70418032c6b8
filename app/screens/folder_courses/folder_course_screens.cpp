#include "app/screens/folder_courses/folder_course_screens.h"

#include "app/config/screen_factories.h"
#include "app/models/courses/all_course_data.h"
#include "app/screens/folder_courses/category_wise_folder_courses_screen.h"
#include "app/screens/folder_courses/filter_folder_courses_screen.h"
#include "app/screens/folder_courses/folder_course_by_id.h"
#include "app/screens/folder_courses/folder_level_course_over_view_screen.h"
#include "app/screens/folder_courses/folder_level_courses_detail_screen.h"
#include "app/screens/folder_courses/folder_level_courses_screen.h"
#include "app/screens/folder_courses/free_folder_courses_screen.h"
#include "app/screens/folder_courses/hobvarin_folder_course_overview.h"
#include "app/screens/folder_courses/sub_folder_courses_screen.h"
#include "app/ui/tiles/folder_level_courses/folder_level_course_tile.h"
#include "app/ui/tiles/folder_level_courses/hobvarin_folder_level_course_tile.h"
#include "app/ui/tiles/folder_level_courses/orlenby_folder_level_course_tile.h"

#include <QVariant>

namespace {

// An argument left out, or invalid, takes `fallback`.
QString textArgument(const ScreenRequest& spec, int index, const QString& fallback = QStringLiteral("-1"))
{
    const QVariant value = spec.arguments.value(index);
    return value.isValid() ? value.toString() : fallback;
}

bool flagArgument(const ScreenRequest& spec, int index, bool fallback)
{
    const QVariant value = spec.arguments.value(index);
    return value.isValid() ? value.toBool() : fallback;
}

AllCourseData courseArgument(const ScreenRequest& spec)
{
    return spec.arguments.value(0).value<AllCourseData>();
}

} // namespace

void addFolderCourseScreens(ScreenFactories& factories)
{
    // (listed folder, root folder, came-back-from folder, listed folder's
    // parent, title, title shown, app bar)
    factories.add(ScreenId::FolderLevelCoursesScreen, [](const ScreenRequest& spec) {
        return new FolderLevelCoursesScreen({.folderId = textArgument(spec, 0),
                                             .initialParentId = textArgument(spec, 1),
                                             .cameBackFrom = textArgument(spec, 2),
                                             .parentId = textArgument(spec, 3),
                                             .title = textArgument(spec, 4, QString()),
                                             .showTitle = flagArgument(spec, 5, true),
                                             .showAppBar = flagArgument(spec, 6, true)});
    });
    // (three folder ids the list does not use, exam id, title, app bar, keep
    // alive, title shown); a tab page stays alive anyway.
    factories.add(ScreenId::FilterFolderCoursesScreen, [](const ScreenRequest& spec) {
        return new FilterFolderCoursesScreen({.examId = textArgument(spec, 3, QString()),
                                              .title = textArgument(spec, 4, QString()),
                                              .showAppBar = flagArgument(spec, 5, true),
                                              .showTitle = flagArgument(spec, 7, true)});
    });
    // (title)
    factories.add(ScreenId::FreeFolderCoursesScreen, [](const ScreenRequest& spec) {
        return new FreeFolderCoursesScreen(textArgument(spec, 0, QString()));
    });
    // (title)
    factories.add(ScreenId::CategoryWiseFolderCoursesScreen, [](const ScreenRequest& spec) {
        return new CategoryWiseFolderCoursesScreen(textArgument(spec, 0, QString()));
    });
    // (course id)
    factories.add(ScreenId::FolderCourseById,
                  [](const ScreenRequest& spec) { return new FolderCourseById(textArgument(spec, 0, QString())); });
    // (combo course id)
    factories.add(ScreenId::SubFolderCoursesScreen, [](const ScreenRequest& spec) {
        return new SubFolderCoursesScreen(textArgument(spec, 0, QString()));
    });
    // (course, overview hidden)
    factories.add(ScreenId::FolderLevelCoursesDetailScreen, [](const ScreenRequest& spec) {
        return new FolderLevelCoursesDetailScreen(courseArgument(spec), flagArgument(spec, 1, false));
    });
    // (course, name's line limit, replace, overview hidden)
    factories.add(ScreenId::FolderLevelCourseTile, [](const ScreenRequest& spec) {
        const QVariant maxLines = spec.arguments.value(1);
        return new FolderLevelCourseTile(
            {.course = courseArgument(spec),
             .maxLines = maxLines.isValid() ? std::optional(maxLines.toInt()) : std::nullopt,
             .replace = flagArgument(spec, 2, false),
             .hideOverview = flagArgument(spec, 3, false)});
    });
    // (course, root folder)
    factories.add(ScreenId::OrlenbyFolderLevelCourseTile, [](const ScreenRequest& spec) {
        return new OrlenbyFolderLevelCourseTile(courseArgument(spec), textArgument(spec, 1));
    });
    factories.add(ScreenId::HobvarinFolderLevelCourseTile, [](const ScreenRequest& spec) {
        return new HobvarinFolderLevelCourseTile(courseArgument(spec), textArgument(spec, 1));
    });
    // (course)
    factories.add(ScreenId::FolderLevelCourseOverViewScreen,
                  [](const ScreenRequest& spec) { return new FolderLevelCourseOverViewScreen(courseArgument(spec)); });
    factories.add(ScreenId::HobvarinFolderCourseOverview,
                  [](const ScreenRequest& spec) { return new HobvarinFolderCourseOverview(courseArgument(spec)); });
}
