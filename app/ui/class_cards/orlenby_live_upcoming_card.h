#pragma once

#include "app/ui/class_cards/live_class_card.h"

// One live or upcoming class in the Orlenby design: the whole card is the watch button while live and inert before; the
// picture carries the upcoming tag on upcoming classes; the title on one line and, while live, the view-PDF icon. No
// date, no button.
class OrlenbyLiveUpcomingCard final : public LiveClassCard {
    Q_OBJECT

public:
    OrlenbyLiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OrlenbyLiveUpcomingCard)
};
