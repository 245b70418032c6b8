#include "app/blocs/timetable_video/timetable_video_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <utility>

TimetableVideoBloc::TimetableVideoBloc(NetworkHelper networkHelper)
    : tk::Bloc<TimetableVideoEvent, TimetableVideoState>(TimetableInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadVideoTimetable>(
        [this](LoadVideoTimetable e, Emit emit) { return loadVideoTimetable(std::move(e), std::move(emit)); });
}

QCoro::Task<> TimetableVideoBloc::loadVideoTimetable(LoadVideoTimetable event, Emit emit)
{
    using State = TimetableVideoState;
    // The API client adds "include_free_classes" from the remote
    // configuration.
    return bloc_steps::loadThen(
        std::move(emit), State(VideoTimetableLoading{}),
        [api = m_networkHelper, event = std::move(event)] {
            tk::Json query = tk::Json::object();
            query["userid"] = LocalRepo().getUserId();
            query["type"] = event.type;
            return api.getVideoTimetable(std::move(query));
        },
        [](QList<CourseLiveData> classes) -> State {
            if (classes.isEmpty())
                return VideoTimetableNoData{};
            return VideoTimetableLoaded{std::move(classes)};
        },
        [](const std::exception_ptr& error) -> State {
            return VideoTimetableError{.message = QString::fromStdString(tk::describeError(error))};
        });
}
