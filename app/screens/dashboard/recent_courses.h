#pragma once

#include <QWidget>

// The dashboard's "Popular Courses" strip: the courses of the dashboard
// controller's RecentCoursesLoaded side by side, each a
// HorizontalCoursesCard. It takes no space until such a list has come, and
// only such a list redraws it.
class RecentCourses final : public QWidget {
    Q_OBJECT

public:
    explicit RecentCourses(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RecentCourses)
};
