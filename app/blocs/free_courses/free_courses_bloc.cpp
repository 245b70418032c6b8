/*
 * Serves four free-class lists: exams, live and upcoming classes, live classes of a type, and an
 * exam's subjects. The constructor ties each loader to its event, and each loader copies the
 * event's fields into a query and runs `freeCourseListLoad` with its own loading, empty and loaded
 * states. The error state is common to all four.
 */
#include "app/blocs/free_courses/free_courses_bloc.h"

#include "app/blocs/free_courses/free_course_list_load.h"
#include "toolkit/json/json.h"

#include <utility>

// Deduces the event type from the loader's signature, so a registration cannot name a different
// event than its loader takes. The loader must take the event by value for that to match.
template<typename E>
void FreeCoursesBloc::handle(QCoro::Task<> (FreeCoursesBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

FreeCoursesBloc::FreeCoursesBloc(NetworkHelper networkHelper)
    : tk::Bloc<FreeCoursesEvent, FreeCoursesState>(FreeCoursesInitial{}), m_networkHelper(std::move(networkHelper))
{
    handle(&FreeCoursesBloc::loadFreeExam);
    handle(&FreeCoursesBloc::loadLiveUpcoming);
    handle(&FreeCoursesBloc::loadLives);
    handle(&FreeCoursesBloc::loadSubject);
}

// The event is left unnamed because nothing in it is used: the exam list is requested with an
// empty query.
QCoro::Task<> FreeCoursesBloc::loadFreeExam(LoadExamList, Emit emit)
{
    return freeCourseListLoad<ExamListLoading, NoExamList, ExamListLoaded, FreeCoursesError>(
        std::move(emit), [api = m_networkHelper] { return api.getFreeExam(tk::Json::object()); });
}

QCoro::Task<> FreeCoursesBloc::loadLiveUpcoming(LoadFreeCourseLiveUpcoming event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["start"] = event.start;
    query["examid"] = event.examId;
    return freeCourseListLoad<FreeCoursesLiveUpcomingLoading, NoFreeCoursesLiveUpcoming, FreeCoursesLiveUpcomingLoaded,
                              FreeCoursesError>(std::move(emit), [api = m_networkHelper, query = std::move(query)] {
        return api.getFreeCoursesLiveUpcoming(query);
    });
}

// Differs from `loadLiveUpcoming` in sending a type as well, and reports through its own states,
// so the two lists are not confused.
QCoro::Task<> FreeCoursesBloc::loadLives(LoadFreeCourseLiveClasses event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["start"] = event.start;
    query["examid"] = event.examId;
    query["type"] = event.type;
    return freeCourseListLoad<FreeCoursesLiveClassesLoading, NoFreeCoursesLiveClasses, FreeCoursesLiveClassesLoaded,
                              FreeCoursesError>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getFreeCoursesLive(query); });
}

QCoro::Task<> FreeCoursesBloc::loadSubject(LoadFreeCourseSubject event, Emit emit)
{
    // No start position is sent here, unlike in the two class lists above.
    tk::Json query = tk::Json::object();
    query["examid"] = event.examId;
    return freeCourseListLoad<FreeCoursesSubjectLoading, NoFreeCoursesSubject, FreeCoursesSubjectLoaded,
                              FreeCoursesError>(std::move(emit), [api = m_networkHelper, query = std::move(query)] {
        return api.getFreeCoursesSubject(query);
    });
}
