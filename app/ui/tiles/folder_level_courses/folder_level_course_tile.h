#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/ui/tappable_card.h"

#include <optional>

// The default card of a folder catalogue entry: the thumbnail on the left,
// the name, the price block (none once bought) and the share control on
// the right. The whole card opens the entry, folders with the root "-1".
// The thumbnail follows the window's width as the card is laid out, and
// gives way to the details in a narrow window.
class FolderLevelCourseTile final : public TappableCard {
    Q_OBJECT

public:
    struct Properties {
        AllCourseData course;
        // The name's line limit; none never cuts it.
        std::optional<int> maxLines;
        // Handed on to the opening: the course screen takes the current
        // page's place, without an "Overview" tab (a combo's "Courses" tab).
        bool replace = false;
        bool hideOverview = false;
    };

    explicit FolderLevelCourseTile(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FolderLevelCourseTile)

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class ThumbnailBox;

    [[nodiscard]] QWidget* buildPricing() const;

    Properties m_properties;
    ThumbnailBox* m_thumbnailBox = nullptr;
};
