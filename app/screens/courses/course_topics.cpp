/*
 * Lists a subject's topics and decides where a tap on one leads. The constructor asks the page's
 * own bloc for the topics and build() draws its states. A tap goes through openTopic() to a
 * detached coroutine that fetches the concepts straight from NetworkHelper, past the bloc, so the
 * list stays on show meanwhile. That coroutine works on copies and looks at the page again after
 * its wait.
 */
#include "app/screens/courses/course_topics.h"

#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_concept_data.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/courses/course_concepts_screen.h"
#include "app/screens/courses/purchased_course_view.h"
#include "app/screens/courses/topic_card.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/custom_list_builder.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QPointer>

namespace {

// What the coroutine needs from the page, held by value: the page and its members may be destroyed
// while the fetch is under way.
struct TopicToOpen {
    QString courseId;
    QString subjectId;
    bool isPaid = false;
    AllCourseData course;
    CourseTopicData topic;
};

// Asks for the topic's concepts, then opens what their count calls for from
// the topics page, unless it went meanwhile.
QCoro::Task<> openTopicContent(QPointer<QWidget> page, TopicToOpen open)
{
    QList<CourseConceptData> concepts;
    try {
        tk::Json query = tk::Json::object();
        query["courseid"] = open.courseId;
        query["subjectid"] = open.subjectId;
        query["topicid"] = open.topic.topicid;
        concepts = co_await NetworkHelper().getCourseConcepts(std::move(query));
    } catch (...) {
        // Nobody awaits this detached task, so the failure is reported here. Returning matters as
        // well: going on with the empty list would look like a topic without concepts and open its
        // recorded classes.
        tk::reportUncaught(std::current_exception());
        co_return;
    }
    // The QPointer turns null when the page is deleted, which can happen during the co_await
    // above. The navigation below starts from the page and needs it alive.
    if (!page)
        co_return;
    if (concepts.size() >= 2) {
        moveTo(page, new CourseConceptsScreen(open.courseId, open.subjectId, open.topic.topicid, std::move(concepts),
                                              open.isPaid, open.course, open.topic.topicName));
        // The list has been moved into the new page, and the code below reads it, so this branch
        // must end here.
        co_return;
    }
    // conceptId is left out and so starts as none, which is right for a topic without concepts; a
    // single concept fills it in below.
    course_actions::RecordedLevel level{.courseId = open.courseId,
                                        .subjectId = open.subjectId,
                                        .topicId = open.topic.topicid,
                                        .title = open.topic.topicName};
    if (concepts.size() == 1)
        level.conceptId = concepts.front().conceptid;
    course_actions::openCourseRecorded(page, level, open.isPaid, open.course);
}

} // namespace

CourseTopics::CourseTopics(QString courseId, QString subjectId, bool isPaid, const AllCourseData& course,
                           QWidget* parent)
    : tk::Screen(parent),
      m_courseId(std::move(courseId)),
      m_subjectId(std::move(subjectId)),
      m_isPaid(isPaid),
      m_course(std::make_unique<AllCourseData>(course)),
      m_bloc(std::make_unique<PurchasedCourseBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("CourseTopics"));
    // Uses the members, as the parameters were moved from in the initialiser list. Asking here and
    // not in build() keeps a rebuild from fetching again.
    m_bloc->add(LoadCourseTopics{.courseId = m_courseId, .subjectId = m_subjectId});
}

CourseTopics::~CourseTopics()
{
    m_bloc->close();
}

QWidget* CourseTopics::build()
{
    auto* body =
        new tk::BlocBuilder<PurchasedCourseState>(*m_bloc, [this](const PurchasedCourseState& state, QWidget*) {
            return purchasedCourseView<TopicsLoading, NoTopics, TopicsLoaded>(
                state, QStringLiteral("No Topics"), [this](const TopicsLoaded& loaded) {
                    // An unset flavour switch counts as off. It is read once for a loaded state,
                    // so the cards of one list share the same form.
                    const bool inGrid = FlavorConfig::instance().TobrinetCourseTopicInGrid.value_or(false);
                    // The builder asks for cells by index, so the callback keeps its own copy of
                    // the topics and does not lean on `loaded`.
                    return new CustomListBuilder(loaded.topics, [this, topics = loaded.topics, inGrid](int index) {
                        const CourseTopicData& topic = topics.at(index);
                        // `topic` is a reference into the callback's list; the tap handler
                        // captures a copy of it.
                        auto* card = new TopicCard(
                            topic.topicName, topic.topicLogo, [this, topic] { openTopic(topic); }, inGrid);
                        // The wrapper carries the spacing: 10 above and none below, so
                        // neighbouring cards are 10 apart and not 20.
                        auto* cell = new QWidget;
                        auto* margin = new QVBoxLayout(cell);
                        margin->setContentsMargins(10, 10, 10, 0);
                        margin->addWidget(card);
                        return cell;
                    });
                });
        });
    return new CustomScaffold({.body = body, .title = QStringLiteral("Select Topic")});
}

void CourseTopics::openTopic(const CourseTopicData& topic)
{
    // `this` becomes the QPointer that the coroutine checks, and the course is copied out of the
    // page.
    tk::detach(openTopicContent(
        this,
        {.courseId = m_courseId, .subjectId = m_subjectId, .isPaid = m_isPaid, .course = *m_course, .topic = topic}));
}
