#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/video_timestamp/video_timestamp_event.h"
#include "app/blocs/video_timestamp/video_timestamp_state.h"
#include "toolkit/bloc/bloc.h"

// The chapters of the video being watched, shared by every chapter list. The
// remote configuration's course switch VIDEO_TIMESTAMP turns them on; with it
// off, or no configuration stored, nothing is asked. A newer request's answer
// replaces the older one for every list that listens.
class VideoTimestampBloc final : public tk::Bloc<VideoTimestampEvent, VideoTimestampState> {
public:
    explicit VideoTimestampBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<VideoTimestampState>;

    QCoro::Task<> getVideoTimestamp(FetchVideoTimestampEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
