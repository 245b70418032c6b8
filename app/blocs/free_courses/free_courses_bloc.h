#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/free_courses/free_courses_event.h"
#include "app/blocs/free_courses/free_courses_state.h"
#include "toolkit/bloc/bloc.h"

// The free-class catalogue's exams, an exam's subjects and its two live
// lists. One app-wide instance serves the live tabs; the exam page and each
// subjects tab make their own. Loads are neither cancelled nor queued: the
// one that finishes last decides the state.
class FreeCoursesBloc final : public tk::Bloc<FreeCoursesEvent, FreeCoursesState> {
public:
    explicit FreeCoursesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<FreeCoursesState>;

    template<typename E>
    void handle(QCoro::Task<> (FreeCoursesBloc::*handler)(E, Emit));

    QCoro::Task<> loadFreeExam(LoadExamList event, Emit emit);
    QCoro::Task<> loadLiveUpcoming(LoadFreeCourseLiveUpcoming event, Emit emit);
    QCoro::Task<> loadLives(LoadFreeCourseLiveClasses event, Emit emit);
    QCoro::Task<> loadSubject(LoadFreeCourseSubject event, Emit emit);

    NetworkHelper m_networkHelper;
};
