#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

class PaidCoursesBloc;

// The student's purchased courses: the stored list at once, then the
// server's, which replaces it and is stored in its place with the course
// push topics kept in step. Redraws only for the course list controller's
// purchased-course states and its CoursesLoading; as a tab page it keeps
// its list while another tab shows.
class MyCourses final : public tk::Screen {
    Q_OBJECT

public:
    explicit MyCourses(bool showAppBar = true, QString title = QStringLiteral("My Courses "),
                       QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MyCourses)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* buildCourseList();

    bool m_showAppBar;
    QString m_title;
    PaidCoursesBloc* m_courseBloc = nullptr;
};
