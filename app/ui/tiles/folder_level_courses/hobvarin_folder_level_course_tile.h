#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/ui/tappable_card.h"

#include <QString>

// The Hobvarin client's card of a folder catalogue entry: like the Orlenby
// card with "Explore" and "Buy Now"; an offline batch ("offline_flag" "1") is
// dark, with the registration chip, "BOOK A SEAT" (which starts the
// purchase) and, until bought, an arrow to the course screen.
class HobvarinFolderLevelCourseTile final : public TappableCard {
    Q_OBJECT

public:
    HobvarinFolderLevelCourseTile(const AllCourseData& course, QString initialParentId, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HobvarinFolderLevelCourseTile)

private:
    [[nodiscard]] QWidget* buildOfflineBatchButton();

    AllCourseData m_course;
};
