#pragma once

#include "app/models/video/video_timestamp_model.h"
#include "app/ui/tappable_card.h"

#include <functional>

// One chapter row: a play-circle icon, the start time and the title, which
// runs sideways when it is too long for its space (the title takes 8 parts
// of the row, the time 3). A tap anywhere on the row calls `onTap` with the
// chapter.
class VideoTimestampItem final : public TappableCard {
    Q_OBJECT

public:
    VideoTimestampItem(const VideoTimestampModel& timestamp, std::function<void(const VideoTimestampModel&)> onTap,
                       QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VideoTimestampItem)

    // The start as hours, minutes and seconds ("01:02:05" for 3725); a start
    // that is not whole seconds shows as the server sent it.
    [[nodiscard]] static QString startText(const VideoTimestampModel& timestamp);
};
