#include "app/screens/folder_courses/folder_course_list.h"

#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/courses/course_list_sync.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"

namespace folder_course_list {

QWidget* forState(const FolderLevelCoursesState& state, const CardMaker& makeCard, bool leadingPanel,
                  const QString& topicsKey, const std::function<void()>& retry)
{
    if (std::holds_alternative<FolderLevelCoursesNoData>(state))
        return new NoData(QStringLiteral(" No Courses available "), NoDataScreenType::defaultType);
    if (std::holds_alternative<FolderLevelCoursesError>(state))
        return UIHelper::commonErrorMessage(retry);
    const auto* loaded = std::get_if<FolderLevelCoursesLoaded>(&state);
    if (!loaded)
        return new Loading;

    const QList<AllCourseData>& courses = loaded->courses;
    course_list_sync::syncCourseTopics(courses, topicsKey);
    // The leading panel, when the flavor has one, is the first row; the
    // list owns it until it places it there.
    QWidget* panel = leadingPanel ? StyleHelper::getLeadingCustomWidgetForFolderCourses() : nullptr;
    const int offset = panel ? 1 : 0;
    const QList<int> rows(courses.size() + offset);
    auto* list = new CustomListBuilder(rows, [courses, makeCard, panel, offset](int index) -> QWidget* {
        if (index < offset)
            return panel;
        return makeCard(courses.at(index - offset));
    });
    if (panel) {
        panel->setParent(list);
        // The builder hands the one panel out only once.
        list->keepRows();
    }
    return list;
}

} // namespace folder_course_list
