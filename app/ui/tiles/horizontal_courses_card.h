#pragma once

#include "app/models/courses/all_course_data.h"

#include <QFrame>

// One course of the dashboard's popular-courses strip: its thumbnail (with
// the "new" badge when "gif_display" is "1"), its name scrolling in one
// line, and a row for each of its first four features that has text. A tap
// opens a course ("type" "COURSE") through the Aadhaar check; a folder
// ignores taps.
class HorizontalCoursesCard final : public QFrame {
    Q_OBJECT

public:
    explicit HorizontalCoursesCard(AllCourseData course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HorizontalCoursesCard)

    // The card's width on a screen `screenWidth` wide: the smaller of 340
    // and 80 times the screen width.
    [[nodiscard]] static int cardWidth(int screenWidth);
    // The feature texts the card shows, in order.
    [[nodiscard]] QStringList features() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AllCourseData m_course;
};
