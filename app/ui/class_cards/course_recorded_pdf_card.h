#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"

#include <QWidget>

#include <optional>

// One PDF of a course: its picture (or the PDF placeholder), a large lock
// unless bought or free, the title, and either the date with the view-PDF
// icon or, before it opens, "Accessible on : " and the date in red. Only the
// icon acts.
class CourseRecordedPDFCard final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        CourseRecordData item;
        bool isFree = false;
        bool isPurchased = false;
        // The download grouping; without it the item's course id names one.
        std::optional<AllCourseData> course;
    };

    explicit CourseRecordedPDFCard(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CourseRecordedPDFCard)

    [[nodiscard]] bool isLocked() const { return m_locked; }
    [[nodiscard]] bool isAvailable() const { return m_available; }

private:
    Properties m_p;
    bool m_locked;
    bool m_available;
};
