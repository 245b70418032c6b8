#pragma once

#include <QWidget>

struct FreeCoursesExamData;

// One exam of the catalogue: its category as a heading over a box of its
// logo and name; a tap on the box opens the exam's tabbed page ("Live and
// Upcoming", "Recorded", "Live") by the flavor's catalogue switches.
class FreeCoursesExamCard final : public QWidget {
    Q_OBJECT

public:
    explicit FreeCoursesExamCard(const FreeCoursesExamData& exam, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FreeCoursesExamCard)
};

// The exam's tabbed page, its tabs by `showLive` and `showRecorded`: the
// live switch keeps the two live tabs, the recorded one the "Recorded" tab.
[[nodiscard]] QWidget* freeCourseExamPage(const FreeCoursesExamData& exam, bool showLive, bool showRecorded);
