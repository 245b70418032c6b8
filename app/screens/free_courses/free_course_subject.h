#pragma once

#include "toolkit/widgets/screen.h"

#include <memory>

class FreeCoursesBloc;
struct FreeCoursesExamData;

// The "Recorded" tab of an exam: its subjects as a grid; a tap opens the
// subject's chapters. Owns a controller of its own, asked for the subjects
// when made and closed with the tab.
class FreeCourseSubject final : public tk::Screen {
    Q_OBJECT

public:
    explicit FreeCourseSubject(const FreeCoursesExamData& exam, QWidget* parent = nullptr);
    ~FreeCourseSubject() override;
    Q_DISABLE_COPY_MOVE(FreeCourseSubject)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    std::unique_ptr<FreeCoursesExamData> m_exam;
    std::unique_ptr<FreeCoursesBloc> m_bloc;
};
