#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/free_paid_course/free_paid_course_event.h"
#include "app/blocs/free_paid_course/free_paid_course_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the free course list, kept between visits so a
// second visit first shows the previous list. A failure, a course list that
// breaks the record rules included, becomes FreePaidCourseError.
class FreePaidCourseBloc final : public tk::Bloc<FreePaidCourseEvent, FreePaidCourseState> {
public:
    explicit FreePaidCourseBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<FreePaidCourseState>;

    QCoro::Task<> loadFreePaidCourse(LoadFreePaidCourse event, Emit emit);

    NetworkHelper m_networkHelper;
};
