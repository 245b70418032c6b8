#include "app/blocs/free_paid_course/free_paid_course_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <utility>

FreePaidCourseBloc::FreePaidCourseBloc(NetworkHelper networkHelper)
    : tk::Bloc<FreePaidCourseEvent, FreePaidCourseState>(FreePaidCourseInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadFreePaidCourse>(
        [this](LoadFreePaidCourse event, Emit emit) { return loadFreePaidCourse(std::move(event), std::move(emit)); });
}

QCoro::Task<> FreePaidCourseBloc::loadFreePaidCourse(LoadFreePaidCourse, Emit emit)
{
    return bloc_steps::loadThen(
        std::move(emit), FreePaidCourseState(FreePaidCourseLoading{}),
        [api = m_networkHelper] { return api.getFreePaidCourse(tk::Json::object()); },
        [](QList<AllCourseData> courses) -> FreePaidCourseState {
            if (courses.isEmpty())
                return FreePaidCourseNoData{};
            return FreePaidCourseLoaded{std::move(courses)};
        },
        [](const std::exception_ptr& error) -> FreePaidCourseState {
            return FreePaidCourseError{.message = QString::fromStdString(tk::describeError(error))};
        });
}
