/*
 * Lists the recorded classes of one topic. The constructor makes a bloc and sends the one load
 * event; build only listens, so building again does not ask again. Each loaded item goes through
 * recordedItem, which chooses between the PDF card made by the screen factory and a
 * FreeCourseRecordedCard. The destructor closes the bloc.
 */
#include "app/screens/free_courses/free_course_recorded.h"

#include "app/blocs/free_courses/free_course_subject_bloc.h"
#include "app/config/screen_factories.h"
#include "app/models/courses/course_record_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/free_courses/free_course_recorded_card.h"
#include "app/screens/free_courses/free_course_style.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVariant>

namespace {

// A free PDF carries a date but no opening time; it is handed to the PDF
// card as a free item with no opening time at all, so the card shows it as
// open whatever its date says.
QWidget* pdfCard(const FreeCourseRecordedData& item)
{
    const bool isFree = true;
    const bool isPurchased = false;
    // The arguments are read by position: the converted item, the free flag, the purchased flag
    // and the opening time. The empty QVariant is the missing opening time and holds the fourth
    // place. The two flags are named above because bare booleans side by side are easy to swap.
    QWidget* card = ScreenFactories::shared().make(
        {ScreenId::CourseRecordedPDFCard,
         {QVariant::fromValue(CourseRecordData::fromFreeCourseRecordedData(item)), isFree, isPurchased, QVariant()}});
    // Gives the PDF card the same 130 height as the frame of a FreeCourseRecordedCard, so mixed
    // rows line up.
    card->setFixedHeight(free_course_style::kRecordedCardHeight);
    return card;
}

QWidget* recordedItem(const FreeCourseRecordedData& item)
{
    // The comparison is case-sensitive: "PDF" gets the PDF card, while "pdf" would get the class
    // card.
    if (item.materialType == u"PDF")
        return pdfCard(item);
    return new FreeCourseRecordedCard(item);
}

} // namespace

FreeCourseRecorded::FreeCourseRecorded(const FreeCourseTopicData& topic, QString examId, QString subjectId,
                                       QWidget* parent)
    : tk::Screen(parent), m_bloc(std::make_unique<FreeCourseSubjectBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FreeCourseRecorded"));
    // The ids go into the event and are not stored, since nothing later on this page needs them.
    // The topic is only read during construction, so the caller need not keep it.
    m_bloc->add(LoadFreeCourseRecorded{
        .examId = std::move(examId), .subjectId = std::move(subjectId), .topicId = topic.topicid});
}

FreeCourseRecorded::~FreeCourseRecorded()
{
    // The destructor body runs before the members are destroyed, so the bloc still exists when it
    // is closed.
    m_bloc->close();
}

QWidget* FreeCourseRecorded::build()
{
    auto* body = new tk::BlocBuilder<FreeCourseSubjectState>(
        *m_bloc, [](const FreeCourseSubjectState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<FreeCourseRecordedLoading>(state) ||
                std::holds_alternative<FreeCourseSubjectInitial>(state))
                return new Loading;
            if (std::holds_alternative<NoFreeCourseRecorded>(state))
                return new NoData(QStringLiteral("No Recorded"), NoDataScreenType::defaultType);
            if (const auto* loaded = std::get_if<FreeCourseRecordedLoaded>(&state)) {
                // A copy of the list, sharing its data, goes into the item callback, so the cards
                // do not rely on the state object that delivered it.
                const QList<FreeCourseRecordedData> classes = *loaded->classes;
                return new CustomListBuilder(classes, [classes](int index) { return recordedItem(classes.at(index)); });
            }
            if (const auto* error = std::get_if<FreeCourseSubjectError>(&state))
                return course_widgets::centredText(error->message);
            // Catches the remaining states, including those of a topic load, which the same bloc
            // type also serves but this page does not request.
            return new Offline;
        });
    return new CustomScaffold({.body = body});
}
