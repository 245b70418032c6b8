#pragma once

#include <QString>

struct CourseRecordData;
struct FolderCourseContentConfig;

// A folder's counts on one line ("1 Video | 3 Files"), when the cached
// configuration asks for them (HIDE_COUNT_IN_FOLDER_COURSES "0"); empty
// otherwise.
[[nodiscard]] QString folderTileFilesCount(const CourseRecordData& folder, const FolderCourseContentConfig& labels);
