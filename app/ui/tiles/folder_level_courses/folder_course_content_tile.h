#pragma once

#include "app/ui/tiles/folder_level_courses/content_item_card.h"

// The card of an item in a course's top-level content list and its demo
// list: opens it pushed over the course screen.
class FolderCourseContentTile final : public ContentItemCard {
    Q_OBJECT

public:
    FolderCourseContentTile(CourseRecordData item, AllCourseData course, std::optional<QStringList> completedIds,
                            QWidget* parent = nullptr)
        : ContentItemCard({std::move(item), std::move(course), std::move(completedIds), false}, parent)
    {}
    Q_DISABLE_COPY_MOVE(FolderCourseContentTile)
};
