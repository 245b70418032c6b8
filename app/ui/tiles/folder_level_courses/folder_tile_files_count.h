#pragma once

#include <QLabel>

struct CourseRecordData;
struct FolderCourseContentConfig;

// A folder's counts on one line ("1 Video | 3 Files"), shown only when the
// cached configuration asks for them (HIDE_COUNT_IN_FOLDER_COURSES "0").
class FolderTileFilesCount final : public QLabel {
    Q_OBJECT

public:
    FolderTileFilesCount(const CourseRecordData& folder, const FolderCourseContentConfig& labels,
                         QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FolderTileFilesCount)
};
