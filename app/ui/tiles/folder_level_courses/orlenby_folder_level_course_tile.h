#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/ui/tappable_card.h"

#include <QString>

// The Orlenby client's card of a folder catalogue entry: a large card with
// the thumbnail on top, the name, the price row and the buttons "Explore"
// and, until bought, "Buy Now", both opening the course screen. A tap
// elsewhere opens the entry, folders under the catalogue's root.
class OrlenbyFolderLevelCourseTile final : public TappableCard {
    Q_OBJECT

public:
    OrlenbyFolderLevelCourseTile(const AllCourseData& course, QString initialParentId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OrlenbyFolderLevelCourseTile)
};
