#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/courses/linked_courses/linked_courses_event.h"
#include "app/blocs/courses/linked_courses/linked_courses_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the linked institutes' course list, asked of
// the app's own API root whatever linked course is open. A failure, a reply
// that breaks the course record's rules included, becomes LinkedCoursesError
// with its text.
class LinkedCoursesBloc final : public tk::Bloc<LinkedCoursesEvent, LinkedCoursesState> {
public:
    explicit LinkedCoursesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<LinkedCoursesState>;

    QCoro::Task<> loadLinkedCourses(LoadLinkedCourses event, Emit emit);

    NetworkHelper m_networkHelper;
};
