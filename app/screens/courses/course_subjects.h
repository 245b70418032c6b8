#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class PurchasedCourseBloc;
struct AllCourseData;

// The body of a classic course's "Recorded" tab: the course's subjects as a
// grid; a tap on one opens its topics. Owns a controller of its own, asked
// for the subjects as the body is made and closed with it. The paid flag and
// the course are handed on to the recorded-classes page.
class CourseSubjects final : public tk::Screen {
    Q_OBJECT

public:
    CourseSubjects(QString courseId, bool isPaid, const AllCourseData& course, QWidget* parent = nullptr);
    ~CourseSubjects() override;
    Q_DISABLE_COPY_MOVE(CourseSubjects)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_courseId;
    bool m_isPaid;
    std::unique_ptr<AllCourseData> m_course;
    std::unique_ptr<PurchasedCourseBloc> m_bloc;
};
