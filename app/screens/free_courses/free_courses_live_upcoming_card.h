#pragma once

#include <QWidget>

struct FreeCourseLiveUpcomingData;

// One live or upcoming free class: its picture with the live tag, its title
// and, while it is live, "Watch " and "View PDF" (when it has a PDF); an
// upcoming class shows when it goes live instead. Only the buttons act.
class FreeCoursesLiveUpcomingCard final : public QWidget {
    Q_OBJECT

public:
    explicit FreeCoursesLiveUpcomingCard(const FreeCourseLiveUpcomingData& item, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FreeCoursesLiveUpcomingCard)
};
