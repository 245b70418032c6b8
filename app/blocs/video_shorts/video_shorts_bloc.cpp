/*
 * Handles LoadShorts: VideoShortsLoading goes out first, then one outcome made from the API's
 * reply or its failure.
 */
#include "app/blocs/video_shorts/video_shorts_bloc.h"

#include <optional>
#include <utility>

VideoShortsBloc::VideoShortsBloc(NetworkHelper networkHelper)
    : tk::Bloc<VideoShortsEvent, VideoShortsState>(VideoShortsInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadShorts>([this](LoadShorts, Emit emit) { return loadShorts(std::move(emit)); });
}

QCoro::Task<> VideoShortsBloc::loadShorts(Emit emit)
{
    emit(VideoShortsLoading{});
    std::optional<VideoShortsState> next;
    try {
        // Copied into the coroutine frame, so the pending request does not use a member of the
        // controller.
        const NetworkHelper api = m_networkHelper;
        std::optional<QList<VideoShortData>> shorts = co_await api.getVideoShorts();
        // A missing list counts the same as an empty one, which keeps VideoShortsLoaded non-empty.
        if (!shorts || shorts->isEmpty())
            next = VideoShortsNoData{};
        else
            next = VideoShortsLoaded{.shorts = std::move(*shorts)};
    } catch (...) {
        next = VideoShortsError{};
    }
    emit(std::move(*next));
}
