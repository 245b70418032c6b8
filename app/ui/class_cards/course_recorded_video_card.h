#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"

#include <QWidget>

// One recorded video of a course: the picture (locked unless bought or
// free), the title, the date with the view-PDF icon, and "Watch ", with
// "Attempt test" and "Attempt quiz" when the item names them. A locked
// card's buttons do nothing and a tap elsewhere says it must be bought.
class CourseRecordedVideoCard final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        CourseRecordData item;
        AllCourseData course;
        bool isPurchased = false;
        bool isFree = false;
        bool isFolderCourse = false;
    };

    explicit CourseRecordedVideoCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CourseRecordedVideoCard)

    [[nodiscard]] bool isLocked() const { return m_locked; }

private:
    [[nodiscard]] QWidget* pdfRow(bool withDate);
    [[nodiscard]] QWidget* buttons();
    void watch() const;
    // `action` while the card is open; on a locked card the purchase message.
    [[nodiscard]] std::function<void()> whenOpen(std::function<void()> action) const;

    Properties m_p;
    bool m_locked;
};
