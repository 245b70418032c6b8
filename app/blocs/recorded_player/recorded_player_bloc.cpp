/*
 * Settles whether a recorded video may be watched and reports its watch time. The check and the
 * report first emit the initial state, then send their request; viewing without restriction goes
 * straight to CanViewVideo. The handlers share only the API client and copy the screen id from
 * event to state, so that overlapping answers can be told apart.
 */
#include "app/blocs/recorded_player/recorded_player_bloc.h"

#include "app/api/custom_response_model.h"
#include "app/models/video/video_restriction_response_model.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <QDebug>

#include <atomic>
#include <exception>
#include <optional>
#include <utility>

RecordedPlayerBloc::RecordedPlayerBloc(NetworkHelper networkHelper)
    : tk::Bloc<RecordedPlayerEvent, RecordedPlayerState>(RecordedPlayerInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    on<CheckVideoRestriction>([this](CheckVideoRestriction event, Emit emit) {
        return checkVideoRestriction(std::move(event), std::move(emit));
    });
    on<ViewVideoWithoutRestriction>([this](ViewVideoWithoutRestriction event, Emit emit) {
        return enableVideo(std::move(event), std::move(emit));
    });
    on<UpdateVideoWatchTime>([this](UpdateVideoWatchTime event, Emit emit) {
        return updateVideoWatchTime(std::move(event), std::move(emit));
    });
}

quint64 RecordedPlayerBloc::nextScreenId()
{
    // Atomic, so callers on different threads get different ids. The count goes up before it is
    // returned, so the first id is 1.
    static std::atomic<quint64> last{0};
    return ++last;
}

QCoro::Task<> RecordedPlayerBloc::checkVideoRestriction(CheckVideoRestriction event, Emit emit)
{
    // Goes out before the request, so that an earlier verdict does not stand while the new one is
    // awaited.
    emit(RecordedPlayerInitial{.screenId = event.screenId});
    tk::Json query = tk::Json::object();
    query["user_id"] = LocalRepo().getUserId();
    query["course_id"] = event.courseId;
    query["live_course_id"] = event.liveCourseId;
    query["ytFlag"] = event.ytFlag;
    // Sent as the text "1" or "0" here, whereas the watch-time report passes on its event's own
    // value.
    query["folder_wise_course"] = event.folderWiseCourse ? "1" : "0";
    const NetworkHelper api = m_networkHelper;
    std::optional<RecordedPlayerState> next;
    try {
        const VideoRestrictionResponseModel answer = co_await api.checkVideoRestriction(std::move(query));
        next = CanViewVideo{.screenId = event.screenId, .data = answer.data};
    } catch (...) {
        // The error is neither kept nor logged, so a lost connection looks the same as a used-up
        // limit.
        next = LimitExceeded{.screenId = event.screenId};
    }
    emit(std::move(*next));
}

QCoro::Task<> RecordedPlayerBloc::enableVideo(ViewVideoWithoutRestriction event, Emit emit)
{
    // No request is made, so `data` stays empty and a listener cannot count on it being filled.
    emit(CanViewVideo{.screenId = event.screenId, .data = {}});
    co_return;
}

QCoro::Task<> RecordedPlayerBloc::updateVideoWatchTime(UpdateVideoWatchTime event, Emit emit)
{
    emit(RecordedPlayerInitial{.screenId = event.screenId});
    tk::Json body = tk::Json::object();
    body["user_id"] = LocalRepo().getUserId();
    body["course_id"] = event.courseId;
    body["video_id"] = event.videoId;
    body["ytFlag"] = event.ytFlag;
    body["watch_time"] = event.watchTime;
    body["current_position"] = event.currentPosition;
    body["folder_wise_course"] = event.folderWiseCourse;
    const NetworkHelper api = m_networkHelper;
    try {
        (void)co_await api.updateVideoWatchTime(std::move(body));
    } catch (...) {
        qWarning().noquote() << QStringLiteral("The watch time of video %1 was not reported: %2")
                                    .arg(event.videoId,
                                         QString::fromStdString(tk::describeError(std::current_exception())));
        // The initial state emitted above stays the last one for this report;
        // VideoWatchTimeUpdated goes out only after the request succeeded.
        co_return;
    }
    emit(VideoWatchTimeUpdated{.screenId = event.screenId});
}
