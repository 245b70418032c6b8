/*
 * Turns the states of the shared timetable controller into a page of live class cards. build sends
 * the load event and wraps a BlocBuilder in the scaffold; timetableView then picks the body for
 * each state, and timetableRow makes one card of a loaded list. The title stays as it is while the
 * body changes.
 */
#include "app/screens/course_classes/video_timetable.h"

#include "app/blocs/timetable_video/timetable_video_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QWidget>

namespace {

// The card is the row, inset by its own margins (inside which it draws its
// box) rather than by a row widget of its own around it.
QWidget* timetableRow(const CourseLiveData& liveClass)
{
    // The status is compared as text, so exactly "1" gives the live card and anything else the
    // upcoming one.
    QWidget* card =
        StyleHelper::getLiveUpcommingCard(QVariant::fromValue(liveClass), courseText(liveClass.liveStatus) == u"1");
    // Margins are set only when a card came back; a null result is passed on to the list as it is.
    if (card)
        card->setContentsMargins(10, 5, 10, 5);
    return card;
}

QWidget* timetableView(const TimetableVideoState& state)
{
    if (std::holds_alternative<VideoTimetableLoading>(state))
        return new Loading;
    if (std::holds_alternative<VideoTimetableNoData>(state))
        return new NoData(QStringLiteral("No Live Classes"), NoDataScreenType::defaultType);
    if (const auto* error = std::get_if<VideoTimetableError>(&state))
        return course_widgets::centredText(error->message);
    if (const auto* loaded = std::get_if<VideoTimetableLoaded>(&state)) {
        // The row function keeps its own copy, because it can run after the state it came from has
        // been replaced.
        const QList<CourseLiveData> classes = loaded->classes;
        return new CustomListBuilder(classes, [classes](int index) { return timetableRow(classes.at(index)); });
    }
    // Catches every state not named above, so a state added to the variant shows Offline until it
    // gets its own branch.
    return new Offline;
}

} // namespace

VideoTimetable::VideoTimetable(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("VideoTimetable"));
}

VideoTimetable::~VideoTimetable() = default;

QWidget* VideoTimetable::build()
{
    TimetableVideoBloc& bloc = tk::read<TimetableVideoBloc>(this);
    bloc.add(LoadVideoTimetable{.type = QStringLiteral("1")});
    auto* body = new tk::BlocBuilder<TimetableVideoState>(
        bloc, [](const TimetableVideoState& state, QWidget*) { return timetableView(state); });
    return new CustomScaffold({.body = body, .title = m_title});
}
