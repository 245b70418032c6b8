/*
 * Fetches a video's chapters, but only when the stored configuration turns them on. Each event
 * reads that configuration first and ends in VideoTimestampDisabled without a request when the
 * switch is off. Otherwise the event's three ids become the query, and the reply or its failure
 * becomes the single state sent; no loading state comes before it.
 */
#include "app/blocs/video_timestamp/video_timestamp_bloc.h"

#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/json.h"

#include <optional>
#include <utility>

VideoTimestampBloc::VideoTimestampBloc(NetworkHelper networkHelper)
    : tk::Bloc<VideoTimestampEvent, VideoTimestampState>(VideoTimestampInitialState{}),
      m_networkHelper(std::move(networkHelper))
{
    on<FetchVideoTimestampEvent>([this](FetchVideoTimestampEvent event, Emit emit) {
        return getVideoTimestamp(std::move(event), std::move(emit));
    });
}

QCoro::Task<> VideoTimestampBloc::getVideoTimestamp(FetchVideoTimestampEvent event, Emit emit)
{
    std::optional<VideoTimestampState> next;
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        if (!configuration || !isOn(configuration->courseRemoteConfig.VIDEO_TIMESTAMP)) {
            emit(VideoTimestampDisabled{});
            co_return;
        }
        tk::Json query = tk::Json::object();
        query["item_id"] = event.itemId;
        query["video_id"] = event.videoId;
        query["item_type"] = event.itemType;
        const NetworkHelper api = m_networkHelper;
        // Named first: this compiler destroys a temporary inside an awaited
        // expression twice.
        QList<VideoTimestampModel> timestamps = co_await api.getVideoTimestamp(std::move(query));
        next = VideoTimestampLoaded{.timestamps = std::move(timestamps)};
    } catch (...) {
        next = VideoTimestampError{};
    }
    // The disabled path has returned by now, and both the reply and the catch fill `next`, so it
    // holds a value here.
    emit(std::move(*next));
}
