/*
 * Asks the stored configuration on each call whether counts are wanted, and leaves the wording of
 * the line to content_card_rules.
 */
#include "app/ui/tiles/folder_level_courses/folder_tile_files_count.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"

QString folderTileFilesCount(const CourseRecordData& folder, const FolderCourseContentConfig& labels)
{
    if (!content_card_rules::showsCounts(LocalRepo().getConfiguration()))
        return {};
    return content_card_rules::filesCountText(folder, labels);
}
