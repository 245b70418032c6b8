/*
 * Fetches the linked courses in a single request and turns the reply into a state: the list, a
 * no-data state when it is empty, or an error with its text. The bloc keeps no list of its own, so
 * each LoadLinkedCourses asks the server again.
 */
#include "app/blocs/courses/linked_courses/linked_courses_bloc.h"

#include "toolkit/async/uncaught_error.h"

#include <optional>
#include <utility>

LinkedCoursesBloc::LinkedCoursesBloc(NetworkHelper networkHelper)
    : tk::Bloc<LinkedCoursesEvent, LinkedCoursesState>(LinkedCoursesLoading{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadLinkedCourses>(
        [this](LoadLinkedCourses event, Emit emit) { return loadLinkedCourses(std::move(event), std::move(emit)); });
}

QCoro::Task<> LinkedCoursesBloc::loadLinkedCourses(LoadLinkedCourses, Emit emit)
{
    // The bloc starts in this state already; emitting it matters for a reload after a list or an
    // error.
    emit(LinkedCoursesLoading{});
    // The client is copied into the frame, so the request outlives a
    // controller closed meanwhile; the emitter then drops the outcome.
    const NetworkHelper api = m_networkHelper;
    std::optional<LinkedCoursesState> next;
    try {
        QList<AllCourseData> courses = co_await api.getLinkedCourses();
        if (courses.isEmpty())
            next = LinkedCoursesNoData{};
        else
            next = LinkedCoursesLoaded{std::move(courses)};
    } catch (...) {
        next = LinkedCoursesError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    emit(std::move(*next));
}
