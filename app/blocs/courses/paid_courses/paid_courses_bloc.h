#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/courses/paid_courses/paid_courses_event.h"
#include "app/blocs/courses/paid_courses/paid_courses_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the classic course lists: the student's
// purchased courses, the institute's course list (whole or of one category),
// the sub-categories of an exam and one course for the details screen. One
// instance, made with the shared API client.
//
// The two cache events read the stored lists (ALL_COURSES, MY_COURSES) for
// an instant first paint; the screens send the network event right after,
// and its answer replaces the stored list. The controller only reads the
// stores: the list screens write what they show. A fetch failure, a reply
// that breaks a record's rules included, becomes CourseError with the
// failure's text and nothing of the reply is shown. A stored list that does
// not read ends its load after the loading state and goes to the
// uncaught-error handler.
class PaidCoursesBloc final : public tk::Bloc<PaidCoursesEvent, PaidCoursesState> {
public:
    explicit PaidCoursesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<PaidCoursesState>;

    template<typename E>
    void handle(QCoro::Task<> (PaidCoursesBloc::*handler)(E, Emit));

    QCoro::Task<> loadMyCourses(LoadMyCourses event, Emit emit);
    QCoro::Task<> loadAllCourses(LoadAllCourses event, Emit emit);
    QCoro::Task<> loadTobrinetFilterCourses(LoadTobrinetFilterCourses event, Emit emit);
    QCoro::Task<> loadMyCoursesCache(LoadMyCoursesCache event, Emit emit);
    QCoro::Task<> loadAllCoursesCache(LoadAllCoursesCache event, Emit emit);
    QCoro::Task<> loadSubCategories(LoadSubCategories event, Emit emit);
    QCoro::Task<> loadCourseById(LoadCourseById event, Emit emit);
    QCoro::Task<> loadCourseByModel(LoadCourseByModel event, Emit emit);

    NetworkHelper m_networkHelper;
};
