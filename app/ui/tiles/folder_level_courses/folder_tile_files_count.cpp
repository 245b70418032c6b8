#include "app/ui/tiles/folder_level_courses/folder_tile_files_count.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"

FolderTileFilesCount::FolderTileFilesCount(const CourseRecordData& folder, const FolderCourseContentConfig& labels,
                                           QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("FolderTileFilesCount"));
    setStyleSheet(QStringLiteral("color: #757575; font-size: 13px;"));
    if (content_card_rules::showsCounts(LocalRepo().getConfiguration()))
        setText(content_card_rules::filesCountText(folder, labels));
    setVisible(!text().isEmpty());
}
