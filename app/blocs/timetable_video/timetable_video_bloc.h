#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/timetable_video/timetable_video_event.h"
#include "app/blocs/timetable_video/timetable_video_state.h"
#include "toolkit/bloc/bloc.h"

// Loads the timetable of live classes of every course the signed-in user
// bought (with the free ones when the remote configuration says so). One
// app-wide instance serves every opening of the timetable, so a reopened
// page shows the last list until the new load starts.
class TimetableVideoBloc final : public tk::Bloc<TimetableVideoEvent, TimetableVideoState> {
public:
    explicit TimetableVideoBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TimetableVideoState>;

    QCoro::Task<> loadVideoTimetable(LoadVideoTimetable event, Emit emit);

    NetworkHelper m_networkHelper;
};
