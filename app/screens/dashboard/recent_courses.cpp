#include "app/screens/dashboard/recent_courses.h"

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/tiles/horizontal_courses_card.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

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
    DashboardBloc& bloc = tk::read<DashboardBloc>(this);
    layout->addWidget(new tk::BlocBuilder<DashboardState>(
        bloc,
        [](const DashboardState& state, QWidget* current) -> QWidget* {
            if (const auto* loaded = std::get_if<RecentCoursesLoaded>(&state))
                return recentCoursesStrip(loaded->courses);
            if (current)
                return current;
            auto* none = new QWidget;
            none->setFixedHeight(0);
            return none;
        },
        [](const DashboardState&, const DashboardState& current) {
            return std::holds_alternative<RecentCoursesLoaded>(current);
        }));
}
