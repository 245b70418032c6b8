#include "app/models/live/live_video_player_model.h"

LiveVideoPlayerModel LiveVideoPlayerModel::copyWith(const QString& newUrl) const
{
    LiveVideoPlayerModel copy = *this;
    copy.url = newUrl;
    return copy;
}
