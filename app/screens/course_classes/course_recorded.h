#pragma once

#include "app/models/courses/all_course_data.h"
#include "toolkit/widgets/screen.h"

#include <memory>
#include <optional>

class PurchasedCourseBloc;

// A classic course's recorded material of one subject and topic (or one
// concept): videos, PDFs and quizzes in one list, in the server's order. The
// page owns its course-list controller, loads once when made and closes it
// with the page.
class CourseRecorded final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        QString courseId;
        QString subjectId;
        QString topicId;
        bool isPurchased = false;
        std::optional<QString> conceptId;
        AllCourseData course;
        std::optional<QString> title;
    };

    explicit CourseRecorded(Properties properties, QWidget* parent = nullptr);
    ~CourseRecorded() override;
    Q_DISABLE_COPY_MOVE(CourseRecorded)

    [[nodiscard]] PurchasedCourseBloc& bloc() const { return *m_bloc; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    Properties m_p;
    std::unique_ptr<PurchasedCourseBloc> m_bloc;
};
