#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class PurchasedCourseBloc;
struct AllCourseData;
struct CourseTopicData;

// The topics of one subject, titled "Select Topic". A tap on a topic asks
// for its concepts and opens the topic's recorded classes (no concept, or
// the one concept) or the concepts page (two or more); a failed concept
// fetch opens nothing and goes to the uncaught-error handler. Owns a
// controller of its own, asked for the topics as the page is made.
class CourseTopics final : public tk::Screen {
    Q_OBJECT

public:
    CourseTopics(QString courseId, QString subjectId, bool isPaid, const AllCourseData& course,
                 QWidget* parent = nullptr);
    ~CourseTopics() override;
    Q_DISABLE_COPY_MOVE(CourseTopics)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void openTopic(const CourseTopicData& topic);

    QString m_courseId;
    QString m_subjectId;
    bool m_isPaid;
    std::unique_ptr<AllCourseData> m_course;
    std::unique_ptr<PurchasedCourseBloc> m_bloc;
};
