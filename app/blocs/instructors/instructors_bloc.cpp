#include "app/blocs/instructors/instructors_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/models/courses/instructor_response_model.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <utility>

InstructorsBloc::InstructorsBloc(NetworkHelper networkHelper)
    : tk::Bloc<InstructorsEvent, InstructorsState>(InstructorsInitialState{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadInstructorsEvent>(
        [this](LoadInstructorsEvent e, Emit emit) { return loadInstructors(std::move(e), std::move(emit)); });
}

QCoro::Task<> InstructorsBloc::loadInstructors(LoadInstructorsEvent event, Emit emit)
{
    using State = InstructorsState;
    return bloc_steps::loadThen(
        std::move(emit), State(InstructorsLoadingState{}),
        [api = m_networkHelper, event = std::move(event)] {
            tk::Json query = tk::Json::object();
            query["course_id"] = event.courseId;
            query["folder_wise_course"] = event.folderWiseCourse;
            return api.getInstructorsList(std::move(query));
        },
        [](InstructorResponseModel response) -> State {
            if (response.data.isEmpty())
                return InstructorsNoDataState{};
            return InstructorsLoadedState{std::move(response.data)};
        },
        [](const std::exception_ptr& error) -> State {
            return InstructorsErrorState{.message = QString::fromStdString(tk::describeError(error))};
        });
}
