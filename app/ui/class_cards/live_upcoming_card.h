#pragma once

#include "app/ui/class_cards/live_class_card.h"

// One live or upcoming class in the default design: the picture (locked or not) and a column with the title, then while
// live "Watch " and the view-PDF icon (when the class has a PDF), and for an upcoming class when it goes live, in red.
class LiveUpcomingCard final : public LiveClassCard {
    Q_OBJECT

public:
    LiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveUpcomingCard)
};
