#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/free_courses/free_course_subject_event.h"
#include "app/blocs/free_courses/free_course_subject_state.h"
#include "toolkit/bloc/bloc.h"

// A subject's topics and a topic's recorded free classes; each topics page
// and recorded page makes its own and closes it with the page.
class FreeCourseSubjectBloc final : public tk::Bloc<FreeCourseSubjectEvent, FreeCourseSubjectState> {
public:
    explicit FreeCourseSubjectBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<FreeCourseSubjectState>;

    QCoro::Task<> loadTopics(LoadFreeCourseTopics event, Emit emit);
    QCoro::Task<> loadRecorded(LoadFreeCourseRecorded event, Emit emit);

    NetworkHelper m_networkHelper;
};
