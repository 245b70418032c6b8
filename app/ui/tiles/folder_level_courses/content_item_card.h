#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/ui/rounded_tap_box.h"

#include <QStringList>

#include <optional>

// The card of one content item, shared by the top-level and sub-folder
// cards: the thumbnail (3 parts), a 10-pixel gap and the title with its
// lines (7 parts) in a white rounded box. A tap on an item that is out opens
// it through the content router, or shows the purchase message when it is
// locked; a tap on an item not out yet does nothing.
class ContentItemCard : public RoundedTapBox {
    Q_OBJECT

public:
    struct Properties {
        CourseRecordData item;
        AllCourseData course;
        std::optional<QStringList> completedIds;
        // A sub-folder card: the router's screen choice, and "Attempted" on
        // a subjective test among the completion ids.
        bool inSubFolder = false;
    };

    explicit ContentItemCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ContentItemCard)

    [[nodiscard]] bool isAvailable() const { return m_available; }
    [[nodiscard]] bool isLocked() const { return m_locked; }

private:
    void open();
    // The router with the card's flags, or the purchase message.
    void openThroughRouter(bool chooseScreen, bool initialNavigation);

    Properties m_properties;
    bool m_available;
    bool m_locked;
};
