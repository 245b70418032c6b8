#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QHBoxLayout;

// The chip under a player that marks a video of a paid course complete or
// not complete. The server keeps the course's completed videos and decides
// each toggle; the chip shows what the stored copy of that list says, which
// the course content lists read too. Shows nothing for a free course.
class MarkAsCompleteButton final : public QWidget {
    Q_OBJECT

public:
    MarkAsCompleteButton(CourseRecordData item, AllCourseData course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MarkAsCompleteButton)

    // The body of the toggle request for `item` of `course`.
    [[nodiscard]] static tk::Json toggleBody(const CourseRecordData& item, const AllCourseData& course);

private:
    // Reads the stored list and shows the chip it calls for.
    void rebuild();
    // Sends the toggle; the server's list of completed videos replaces the
    // stored one. A failure keeps it and says so.
    QCoro::Task<> toggle();

    CourseRecordData m_item;
    AllCourseData m_course;
    QHBoxLayout* m_row;
};
