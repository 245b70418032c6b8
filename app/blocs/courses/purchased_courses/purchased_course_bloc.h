#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/courses/purchased_courses/purchased_course_event.h"
#include "app/blocs/courses/purchased_courses/purchased_course_state.h"
#include "toolkit/bloc/bloc.h"

// Loads the content lists of one classic course: subjects, the topics of a
// subject, recorded classes, live and upcoming classes with the past live
// ones, timetable, test series, quizzes, and recorded with upcoming classes.
// Each list has its own event, states and endpoint; every request is a GET
// under the current API root (a linked course's while one is open), and a
// failure, a reply that breaks its record's rules included, becomes
// PurchasedCourseError with the failure's text. Nothing is stored on the
// device and lists keep the server's order.
//
// One app-wide instance serves the live tab, the past-live list and the
// test-series tab; the subjects body and the topics page each make a private
// one and close it with the page.
class PurchasedCourseBloc final : public tk::Bloc<PurchasedCourseEvent, PurchasedCourseState> {
public:
    explicit PurchasedCourseBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<PurchasedCourseState>;

    template<typename E>
    void handle(QCoro::Task<> (PurchasedCourseBloc::*handler)(E, Emit));

    QCoro::Task<> loadCourseSubjects(LoadCourseSubjects event, Emit emit);
    QCoro::Task<> loadCourseTopics(LoadCourseTopics event, Emit emit);
    QCoro::Task<> loadCourseRecorded(LoadCourseRecorded event, Emit emit);
    QCoro::Task<> loadCourseLiveUpcoming(LoadCourseLiveUpcoming event, Emit emit);
    QCoro::Task<> loadCourseTimeTable(LoadCourseTimeTable event, Emit emit);
    QCoro::Task<> loadCourseTestSeries(LoadCourseTestSeries event, Emit emit);
    QCoro::Task<> loadCourseQuiz(LoadCourseQuiz event, Emit emit);
    QCoro::Task<> loadCourseRecordedUpcoming(LoadCourseRecordedUpcoming event, Emit emit);
    QCoro::Task<> loadCoursePreviousLive(LoadCoursePreviousLive event, Emit emit);

    NetworkHelper m_networkHelper;
};
