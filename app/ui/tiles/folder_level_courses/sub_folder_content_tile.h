#pragma once

#include "app/ui/tiles/folder_level_courses/content_item_card.h"

// The card of an item inside a folder: a folder opens in place of the current
// sub-folder screen, and an attempted subjective test says so.
class SubFolderContentTile final : public ContentItemCard {
    Q_OBJECT

public:
    SubFolderContentTile(CourseRecordData item, AllCourseData course, std::optional<QStringList> completedIds,
                         QWidget* parent = nullptr)
        : ContentItemCard({std::move(item), std::move(course), std::move(completedIds), true}, parent)
    {}
    Q_DISABLE_COPY_MOVE(SubFolderContentTile)
};
