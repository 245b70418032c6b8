#pragma once

#include "app/ui/class_cards/live_class_card.h"

// One live or upcoming class in the Caddowmere design: the picture with the flavor's live or upcoming tag, the title on
// one line, the clock with the date (grey while live, "Live at " in red before), and while live "Watch Now" and the
// view-PDF icon.
class CaddowmereLiveUpcomingCard final : public LiveClassCard {
    Q_OBJECT

public:
    CaddowmereLiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CaddowmereLiveUpcomingCard)
};
