#include "app/screens/dashboard/recent_courses.h"

#include "app/helpers/style_helper.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/dashboard/dashboard_section.h"
#include "app/ui/tiles/horizontal_courses_card.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kRecentCoursesHeight = 270;

QWidget* recentCoursesStrip(const QList<AllCourseData>& courses)
{
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("recentCoursesStrip"));
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(0);
    column->addWidget(course_widgets::label(QStringLiteral("Popular Courses"), StyleHelper::mainHeadingStyle()));
    auto* row = new QWidget;
    auto* cards = new QHBoxLayout(row);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(0);
    for (const AllCourseData& course : courses) {
        auto* cell = new QWidget;
        auto* margin = new QHBoxLayout(cell);
        margin->setContentsMargins(3, 10, 10, 10);
        margin->addWidget(new HorizontalCoursesCard(course));
        cards->addWidget(cell);
    }
    cards->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolled sideways by wheel or drag; a bar would take the cards' height.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(row);
    scroll->setMaximumHeight(kRecentCoursesHeight);
    scroll->setMinimumHeight(kRecentCoursesHeight);
    column->addWidget(scroll);
    return strip;
}

} // namespace

RecentCourses::RecentCourses(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecentCourses"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        dashboardSectionFor<RecentCoursesLoaded>(tk::read<DashboardBloc>(this), [](const RecentCoursesLoaded& loaded) {
            return recentCoursesStrip(loaded.courses);
        }));
}
