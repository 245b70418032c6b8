#pragma once

#include <QString>
#include <QWidget>

#include <memory>

struct AllCourseData;
struct CourseConceptData;

// One concept of a topic, drawn as a topic card; a tap opens the concept's
// recorded classes, without a title.
class ConceptCard final : public QWidget {
    Q_OBJECT

public:
    ConceptCard(QString courseId, QString subjectId, QString topicId, const CourseConceptData& courseConcept,
                bool isPaid, const AllCourseData& course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ConceptCard)
};
