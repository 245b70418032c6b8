/*
 * Shows the chapters of one subject as a list of rows. The two ids are kept for the life of the
 * page because they are used twice: in the load event sent by the constructor, and again when a
 * tapped row opens FreeCourseRecorded. Build listens to the page's own bloc and picks a view for
 * each state; the destructor closes that bloc.
 */
#include "app/screens/free_courses/free_course_topic.h"

#include "app/blocs/free_courses/free_course_subject_bloc.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/free_course_subject_data.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/courses/topic_card.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/free_courses/free_course_recorded.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

FreeCourseTopic::FreeCourseTopic(const FreeCourseSubjectData& subject, QString examId, QWidget* parent)
    : tk::Screen(parent),
      m_examId(std::move(examId)),
      m_subjectId(subject.subjectid),
      m_bloc(std::make_unique<FreeCourseSubjectBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FreeCourseTopic"));
    // Uses the members and not the parameter: examId was moved from in the initialiser list and
    // must not be read here.
    m_bloc->add(LoadFreeCourseTopics{.examId = m_examId, .subjectId = m_subjectId});
}

FreeCourseTopic::~FreeCourseTopic()
{
    m_bloc->close();
}

QWidget* FreeCourseTopic::build()
{
    auto* body = new tk::BlocBuilder<FreeCourseSubjectState>(
        *m_bloc, [this](const FreeCourseSubjectState& state, QWidget*) -> QWidget* {
            // Initial and loading look the same, so the page shows the spinner from its first
            // frame until an answer arrives.
            if (std::holds_alternative<FreeCourseTopicsLoading>(state) ||
                std::holds_alternative<FreeCourseSubjectInitial>(state))
                return new Loading;
            if (std::holds_alternative<NoFreeCourseTopics>(state))
                return new NoData(QStringLiteral("No Topics"), NoDataScreenType::defaultType);
            if (const auto* loaded = std::get_if<FreeCourseTopicsLoaded>(&state)) {
                // The list is copied into the row callback, which looks up its topic by index and
                // so needs the list to last as long as the callback does.
                const QList<FreeCourseTopicData> topics = *loaded->topics;
                return new CustomListBuilder(topics, [this, topics](int index) {
                    const FreeCourseTopicData& topic = topics.at(index);
                    // Although topic is a reference, capturing it by value copies the whole
                    // object, so the tap handler does not depend on the list. The ids are passed
                    // on as copies, leaving the members intact for the next tap.
                    auto* card = new TopicCard(topic.topicname, topic.topiclogo, [this, topic] {
                        moveTo(this, new FreeCourseRecorded(topic, m_examId, m_subjectId));
                    });
                    // The cell exists only to put margins around the card. Its bottom margin is 0,
                    // as the next row's top margin already separates the two.
                    auto* cell = new QWidget;
                    auto* margin = new QVBoxLayout(cell);
                    margin->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, 0);
                    margin->addWidget(card);
                    return cell;
                });
            }
            if (const auto* error = std::get_if<FreeCourseSubjectError>(&state))
                return course_widgets::centredText(error->message);
            // The remaining states end here, among them the recorded class ones that belong to
            // FreeCourseRecorded, which uses a separate bloc of the same type.
            return new Offline;
        });
    return new CustomScaffold({.body = body, .title = QStringLiteral("Select Chapter")});
}
