#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct AllCourseData;
struct ConfigurationModel;
struct CourseRecordData;
struct FolderCourseContentConfig;

// What the content cards decide about an item before drawing it.
namespace content_card_rules {

// Without a display date the item is open; otherwise once its "strtotime"
// (whole seconds since 1970) has passed on the toolkit clock. A "strtotime"
// that is not a whole number counts as passed: the server sent a date it
// cannot be held to.
[[nodiscard]] bool isAvailable(const CourseRecordData& item);

// Never in a bought course; otherwise a blank "free_flag" or "0" locks the
// item and anything else ("1" free, "2" preview, a missing flag) opens it.
[[nodiscard]] bool isLocked(const CourseRecordData& item, const AllCourseData& course);

// "material_type" lower-cased; "null" when missing.
[[nodiscard]] QString kind(const CourseRecordData& item);

// A video whose id is among the completion ids.
[[nodiscard]] bool isWatched(const CourseRecordData& item, const std::optional<QStringList>& completedIds);

// A folder's counts, e.g. "1 Video | 3 Files"; a count of "0" is left out.
[[nodiscard]] QString filesCountText(const CourseRecordData& folder, const FolderCourseContentConfig& labels);

// Whether folders show their counts: only with a configuration whose
// HIDE_COUNT_IN_FOLDER_COURSES is exactly "0".
[[nodiscard]] bool showsCounts(const std::optional<ConfigurationModel>& configuration);

} // namespace content_card_rules
