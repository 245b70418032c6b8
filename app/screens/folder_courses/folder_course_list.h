#pragma once

#include "app/blocs/folder_level_courses/folder_level_courses_state.h"

#include <QString>

#include <functional>

class QWidget;

// What the catalogue lists draw for each state of their controller.
namespace folder_course_list {

// Makes the new parentless card of one entry.
using CardMaker = std::function<QWidget*(const AllCourseData& course)>;

// The list's push topics are kept under this key by the folder levels and
// the free list, under the other by the category lists.
inline const QString kFolderCoursesSlugsKey = QStringLiteral("FOLDER_COURSES_SLUGS_LIST");
inline const QString kFilterCoursesSlugsKey = QStringLiteral("FILTER_COURSES_SLUGS_LIST");

// No entries: the empty panel; a failure: the standard error text with a
// Retry that runs `retry` (the screen asks for its list again); a list:
// its topics synced under `topicsKey` in the background, then the flavor's
// leading panel (with `leadingPanel`) and one card per entry; any other
// state: the spinner.
[[nodiscard]] QWidget* forState(const FolderLevelCoursesState& state, const CardMaker& makeCard, bool leadingPanel,
                                const QString& topicsKey, const std::function<void()>& retry);

} // namespace folder_course_list
