/*
 * Wraps a TopicCard for one concept of a topic and opens the concept's recorded material when it
 * is tapped.
 */
#include "app/screens/courses/concept_card.h"

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_concept_data.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/topic_card.h"

#include <QVBoxLayout>

ConceptCard::ConceptCard(QString courseId, QString subjectId, QString topicId, const CourseConceptData& courseConcept,
                         bool isPaid, const AllCourseData& course, QWidget* parent)
    : QWidget(parent)
{
    course_actions::RecordedLevel level{.courseId = std::move(courseId),
                                        .subjectId = std::move(subjectId),
                                        .topicId = std::move(topicId),
                                        .conceptId = courseConcept.conceptid};
    // The tap comes long after the constructor, so the handler owns copies of the course and the
    // ids instead of references to the arguments. `level` is moved into it and must not be used
    // below this point.
    auto* card = new TopicCard(courseConcept.conceptName, courseConcept.conceptLogo,
                               [this, level = std::move(level), isPaid, course] {
                                   course_actions::openCourseRecorded(this, level, isPaid, course);
                               });
    auto* column = new QVBoxLayout(this);
    // No bottom margin: in a column of these cards the gap comes from the next card's top margin,
    // so it is not counted twice.
    column->setContentsMargins(course_style::kGap, course_style::kSmallGap, course_style::kGap, 0);
    column->addWidget(card);
}
