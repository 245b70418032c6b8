#pragma once

#include "app/models/courses/course_concept_data.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

struct AllCourseData;

// The concepts of a topic that has several, under the topic's name; each
// card opens that concept's recorded classes. Keeps the list it was given.
class CourseConceptsScreen final : public QWidget {
    Q_OBJECT

public:
    CourseConceptsScreen(QString courseId, QString subjectId, QString topicId, QList<CourseConceptData> concepts,
                         bool isPaid, const AllCourseData& course, const QString& title, QWidget* parent = nullptr);
    ~CourseConceptsScreen() override;
    Q_DISABLE_COPY_MOVE(CourseConceptsScreen)
};
