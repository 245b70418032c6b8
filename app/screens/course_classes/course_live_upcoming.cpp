#include "app/screens/course_classes/course_live_upcoming.h"

#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/screens/course_classes/live_upcoming.h"
#include "app/screens/course_classes/previous_live_upcomming.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/tab_layout.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

namespace {

// The live load's own states; a failure only while that load is running,
// as the controller also serves the past-classes pages.
bool isLiveLoadState(const PurchasedCourseState& previous, const PurchasedCourseState& current)
{
    if (std::holds_alternative<PurchasedCourseError>(current))
        return std::holds_alternative<LiveUpcomingLoading>(previous);
    return std::holds_alternative<LiveUpcomingLoading>(current) || std::holds_alternative<NoLiveUpcoming>(current) ||
           std::holds_alternative<LiveUpcomingLoaded>(current);
}

} // namespace

CourseLiveUpcoming::CourseLiveUpcoming(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_p(std::move(properties))
{
    setObjectName(QStringLiteral("CourseLiveUpcoming"));
}

CourseLiveUpcoming::~CourseLiveUpcoming() = default;

std::optional<int> CourseLiveUpcoming::firstTab(const CourseLiveUpcomingData& data,
                                                const QList<CourseRecordData>& pastClasses)
{
    if (pastClasses.isEmpty())
        return std::nullopt;
    return data.live.isEmpty() && data.upcoming.isEmpty() ? 1 : 0;
}

QWidget* CourseLiveUpcoming::build()
{
    PurchasedCourseBloc& bloc = tk::read<PurchasedCourseBloc>(this);
    bloc.add(LoadCourseLiveUpcoming{.start = QStringLiteral("-1"),
                                    .courseId = m_p.courseId,
                                    .isFolderCourse = m_p.isFolderCourse,
                                    .liveUpcomingData = m_p.liveUpcomingData});
    const Properties p = m_p;
    return new tk::BlocBuilder<PurchasedCourseState>(
        bloc,
        [p](const PurchasedCourseState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<LiveUpcomingLoading>(state))
                return new Loading;
            if (std::holds_alternative<NoLiveUpcoming>(state))
                return new NoData(QStringLiteral("No Live & Upcoming"), NoDataScreenType::defaultType);
            if (const auto* error = std::get_if<PurchasedCourseError>(&state))
                return course_widgets::centredText(error->message);
            const auto* loaded = std::get_if<LiveUpcomingLoaded>(&state);
            if (!loaded)
                return new Offline;
            const std::optional<int> first = firstTab(loaded->liveUpcoming, loaded->previousLive);
            if (!first)
                return new LiveUpcoming(loaded->liveUpcoming);
            TabLayout::Properties tabs{.initialIndex = *first};
            // The tab bar reads a single "&" as a shortcut mark; "&&" shows it.
            tabs.tabs.push_back({QStringLiteral("Live && Upcoming"), new LiveUpcoming(loaded->liveUpcoming)});
            tabs.tabs.push_back({QStringLiteral("Previous Live Sessions"),
                                 new PreviousLiveUpcomming({.courseId = p.courseId,
                                                            .isFolderCourse = p.isFolderCourse,
                                                            .firstPage = loaded->previousLive,
                                                            .course = p.course})});
            return new TabLayout(std::move(tabs));
        },
        isLiveLoadState);
}
