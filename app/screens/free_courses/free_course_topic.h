#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class FreeCourseSubjectBloc;
struct FreeCourseSubjectData;

// "Select Chapter": the topics of one subject of an exam as rows; a tap
// opens the topic's recorded classes. Owns a controller of its own, asked
// for the topics when made and closed with the page.
class FreeCourseTopic final : public tk::Screen {
    Q_OBJECT

public:
    FreeCourseTopic(const FreeCourseSubjectData& subject, QString examId, QWidget* parent = nullptr);
    ~FreeCourseTopic() override;
    Q_DISABLE_COPY_MOVE(FreeCourseTopic)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QString m_examId;
    QString m_subjectId;
    std::unique_ptr<FreeCourseSubjectBloc> m_bloc;
};
