#pragma once

#include "app/ui/class_cards/live_class_card.h"

// One live or upcoming class in a client design: the picture with a play mark, the title, then while live a black
// "Watch " and one "View PDF" button per PDF (disabled while locked, no sheet), and for an upcoming class when it goes
// live in a red frame. The lock sits at the card's right end.
class LiveUpcomingCardNew final : public LiveClassCard {
    Q_OBJECT

public:
    LiveUpcomingCardNew(const CourseLiveData& liveClass, bool isLive, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveUpcomingCardNew)
};
