#pragma once

#include "toolkit/widgets/screen.h"

#include <memory>

struct FreeCoursesExamData;

// The "Live" (`live` on) or "Live and Upcoming" tab of an exam, drawn from
// the app-wide FreeCoursesBloc, which both tabs share: a tab shows whatever
// load finished last. Every build asks for the first page of its list.
class FreeCourseLiveUpcoming final : public tk::Screen {
    Q_OBJECT

public:
    FreeCourseLiveUpcoming(const FreeCoursesExamData& exam, bool live, QWidget* parent = nullptr);
    ~FreeCourseLiveUpcoming() override;
    Q_DISABLE_COPY_MOVE(FreeCourseLiveUpcoming)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    std::unique_ptr<FreeCoursesExamData> m_exam;
    bool m_live;
};
