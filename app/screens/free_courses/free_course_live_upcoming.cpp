/*
 * Shows an exam's live or upcoming classes from a FreeCoursesBloc that it looks up rather than
 * owns. Building the tab sends the load event and then sets up a BlocBuilder, which passes each
 * state to stateView to be turned into a spinner, a notice, a list or an error. As the bloc is
 * shared, stateView handles the states of both kinds of load, whichever tab it draws for.
 */
#include "app/screens/free_courses/free_course_live_upcoming.h"

#include "app/blocs/free_courses/free_courses_bloc.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/free_courses/free_courses_live_upcoming_card.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

namespace {

// The list is captured by value since the cards are made by index from the callback, which must
// not depend on the bloc's state still being there. QList shares its data, so the copy is cheap.
QWidget* classList(const QList<FreeCourseLiveUpcomingData>& classes)
{
    return new CustomListBuilder(classes,
                                 [classes](int index) { return new FreeCoursesLiveUpcomingCard(classes.at(index)); });
}

QWidget* stateView(const FreeCoursesState& state)
{
    // The initial state counts as loading, so the tab does not show the offline text before its
    // request is taken up.
    if (std::holds_alternative<FreeCoursesLiveClassesLoading>(state) ||
        std::holds_alternative<FreeCoursesLiveUpcomingLoading>(state) ||
        std::holds_alternative<FreeCoursesInitial>(state))
        return new Loading;
    if (std::holds_alternative<NoFreeCoursesLiveClasses>(state))
        return new NoData(QStringLiteral("No Live"), NoDataScreenType::defaultType);
    if (std::holds_alternative<NoFreeCoursesLiveUpcoming>(state))
        return new NoData(QStringLiteral("No Live and Upcoming"), NoDataScreenType::defaultType);
    if (const auto* lives = std::get_if<FreeCoursesLiveClassesLoaded>(&state))
        return classList(*lives->classes);
    if (const auto* upcoming = std::get_if<FreeCoursesLiveUpcomingLoaded>(&state))
        return classList(*upcoming->classes);
    if (const auto* error = std::get_if<FreeCoursesError>(&state))
        return course_widgets::centredText(error->message);
    // Reached by every state not tested above, so a new state added to the variant shows as
    // offline until it gets its own branch.
    return new Offline;
}

} // namespace

FreeCourseLiveUpcoming::FreeCourseLiveUpcoming(const FreeCoursesExamData& exam, bool live, QWidget* parent)
    : tk::Screen(parent), m_exam(std::make_unique<FreeCoursesExamData>(exam)), m_live(live)
{
    setObjectName(live ? QStringLiteral("FreeCourseLive") : QStringLiteral("FreeCourseLiveUpcoming"));
}

// Defined here because the header only forward-declares FreeCoursesExamData, and unique_ptr needs
// the complete type to delete it.
FreeCourseLiveUpcoming::~FreeCourseLiveUpcoming() = default;

QWidget* FreeCourseLiveUpcoming::build()
{
    // Looked up here and not in the constructor: freeCourseExamPage makes the tab without a
    // parent, so there are no ancestors to search at that point.
    FreeCoursesBloc& bloc = tk::read<FreeCoursesBloc>(this);
    const QString firstPage = QStringLiteral("0");
    if (m_live)
        bloc.add(LoadFreeCourseLiveClasses{.start = firstPage, .examId = m_exam->id, .type = QStringLiteral("1")});
    else
        bloc.add(LoadFreeCourseLiveUpcoming{.start = firstPage, .examId = m_exam->id});
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, course_style::kGap, 0, 0);
    column->addWidget(new tk::BlocBuilder<FreeCoursesState>(
        bloc, [](const FreeCoursesState& state, QWidget*) { return stateView(state); }));
    return page;
}
