/*
 * Shows a topic's concepts as cards inside a titled scaffold. The list builder asks for a card by
 * index, and the card gets the ids, paid flag and course.
 */
#include "app/screens/courses/course_concepts_screen.h"

#include "app/models/courses/all_course_data.h"
#include "app/screens/courses/concept_card.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/custom_list_builder.h"

#include <QVBoxLayout>

CourseConceptsScreen::CourseConceptsScreen(QString courseId, QString subjectId, QString topicId,
                                           QList<CourseConceptData> concepts, bool isPaid, const AllCourseData& course,
                                           const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CourseConceptsScreen"));
    // Copies the ids, the concepts and the course, since `course` is a reference that may not
    // outlive the constructor call.
    auto* list = new CustomListBuilder(concepts, [=](int index) {
        return new ConceptCard(courseId, subjectId, topicId, concepts.at(index), isPaid, course);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CustomScaffold({.body = list, .title = title}));
}

CourseConceptsScreen::~CourseConceptsScreen() = default;
