#pragma once

#include "app/screens/test_series/series_opening.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class PurchasedCourseBloc;

// The "Tests" tab of a course: the course's test series, one card each, in
// the server's order, unfiltered. A card opens the series through its
// subjects (no loader). Owns a course controller of its own, asked on every
// build of the page, so the course's other tabs, which load on controllers
// of their own, never reach this list.
class CourseTestSeries final : public tk::Screen {
    Q_OBJECT

public:
    CourseTestSeries(QString courseId, bool showAppBar, bool isFolderCourse, QWidget* parent = nullptr);
    ~CourseTestSeries() override;
    Q_DISABLE_COPY_MOVE(CourseTestSeries)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_courseId;
    bool m_showAppBar;
    bool m_isFolderCourse;
    std::unique_ptr<PurchasedCourseBloc> m_bloc;
    SeriesOpening m_opening;
};
