#include "app/screens/folder_courses/folder_content_screens.h"

#include "app/blocs/folder_content/folder_content_type.h"
#include "app/config/screen_factories.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/screens/folder_courses/folder_level_course_content_screen.h"
#include "app/screens/folder_courses/hobvarin_sub_folder_content_screen.h"
#include "app/screens/folder_courses/sub_folder_content_screen.h"
#include "app/ui/tiles/folder_level_courses/folder_course_content_tile.h"
#include "app/ui/tiles/folder_level_courses/sub_folder_content_tile.h"

#include <QVariant>

namespace {

template<typename Record>
Record recordArgument(const ScreenRequest& spec, int index)
{
    return spec.arguments.value(index).value<Record>();
}

// A text argument; none when left out or invalid.
std::optional<QString> optionalText(const ScreenRequest& spec, int index)
{
    const QVariant value = spec.arguments.value(index);
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

// A card's completion ids: a QStringList, or none.
std::optional<QStringList> completedIdsArgument(const ScreenRequest& spec, int index)
{
    const QVariant value = spec.arguments.value(index);
    return value.isValid() ? std::optional(value.toStringList()) : std::nullopt;
}

} // namespace

void addFolderContentScreens(ScreenFactories& factories)
{
    // (course, course id replacing the course's, key)
    factories.add(ScreenId::FolderLevelCourseContentScreen, [](const ScreenRequest& spec) {
        return new FolderLevelCourseContentScreen(recordArgument<AllCourseData>(spec, 0), optionalText(spec, 1));
    });
    // (app bar, folder id, course id, course, FolderContentType filter)
    factories.add(ScreenId::SubFolderContentScreen, [](const ScreenRequest& spec) {
        const QVariant filter = spec.arguments.value(4);
        return new SubFolderContentScreen({.showAppBar = spec.arguments.value(0, true).toBool(),
                                           .courseId = spec.arguments.value(2).toString(),
                                           .folderId = spec.arguments.value(1).toString(),
                                           .course = recordArgument<AllCourseData>(spec, 3),
                                           .filter = filter.metaType() == QMetaType::fromType<FolderContentType>()
                                                         ? std::optional(filter.value<FolderContentType>())
                                                         : std::nullopt});
    });
    // (folder item, course)
    factories.add(ScreenId::HobvarinSubFolderContentScreen, [](const ScreenRequest& spec) {
        return new HobvarinSubFolderContentScreen(recordArgument<CourseRecordData>(spec, 0),
                                                  recordArgument<AllCourseData>(spec, 1));
    });
    // (item, course, completion ids)
    factories.add(ScreenId::FolderCourseContentTile, [](const ScreenRequest& spec) {
        return new FolderCourseContentTile(recordArgument<CourseRecordData>(spec, 0),
                                           recordArgument<AllCourseData>(spec, 1), completedIdsArgument(spec, 2));
    });
    factories.add(ScreenId::SubFolderContentTile, [](const ScreenRequest& spec) {
        return new SubFolderContentTile(recordArgument<CourseRecordData>(spec, 0),
                                        recordArgument<AllCourseData>(spec, 1), completedIdsArgument(spec, 2));
    });
}
