#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/video_shorts/video_shorts_event.h"
#include "app/blocs/video_shorts/video_shorts_state.h"
#include "toolkit/bloc/bloc.h"

// The shorts feed shared by every shorts page: each opening of the page loads
// the feed again, and the last answer stays until the next.
class VideoShortsBloc final : public tk::Bloc<VideoShortsEvent, VideoShortsState> {
public:
    explicit VideoShortsBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<VideoShortsState>;

    QCoro::Task<> loadShorts(Emit emit);

    NetworkHelper m_networkHelper;
};
