/*
 * Loads a combo course's courses by handing bloc_steps::loadThen a loading state and three
 * functions: one that starts the request, one that turns the reply into a state and one that does
 * so for a failure.
 */
#include "app/blocs/sub_folder_courses/sub_folder_courses_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "app/models/courses/all_course_response.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <utility>

SubFolderCoursesBloc::SubFolderCoursesBloc(NetworkHelper networkHelper)
    : tk::Bloc<SubFolderCoursesEvent, SubFolderCoursesState>(SubFolderCoursesInitialState{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadSubFolderCoursesEvent>(
        [this](LoadSubFolderCoursesEvent e, Emit emit) { return loadSubFolderCourses(std::move(e), std::move(emit)); });
}

QCoro::Task<> SubFolderCoursesBloc::loadSubFolderCourses(LoadSubFolderCoursesEvent event, Emit emit)
{
    using State = SubFolderCoursesState;
    // Not a coroutine itself: it returns the helper's task. The request function owns a copy of
    // the client and the event, so it refers neither to the controller nor to this call's
    // parameters.
    return bloc_steps::loadThen(
        std::move(emit), State(SubFolderCoursesLoadingState{}),
        [api = m_networkHelper, event = std::move(event)] {
            tk::Json query = tk::Json::object();
            query["item_type"] = event.itemType;
            query["userid"] = LocalRepo().getUserId();
            query["course_id"] = event.courseId;
            return api.getSubFolderCourses(std::move(query));
        },
        [](AllCourseResponse response) -> State {
            // An empty list gets its own state, so a loaded state from here holds at least one
            // course.
            if (response.data.isEmpty())
                return SubFolderCoursesNoDataState{};
            return SubFolderCoursesLoadedState{std::move(response.data)};
        },
        [](const std::exception_ptr& error) -> State {
            return SubFolderCoursesErrorState{.message = QString::fromStdString(tk::describeError(error))};
        });
}
