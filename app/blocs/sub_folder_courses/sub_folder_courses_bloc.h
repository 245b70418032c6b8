#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/sub_folder_courses/sub_folder_courses_event.h"
#include "app/blocs/sub_folder_courses/sub_folder_courses_state.h"
#include "toolkit/bloc/bloc.h"

// Loads the courses of a combo course for the signed-in user. One app-wide
// instance serves the "Courses" tab of every combo course.
class SubFolderCoursesBloc final : public tk::Bloc<SubFolderCoursesEvent, SubFolderCoursesState> {
public:
    explicit SubFolderCoursesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<SubFolderCoursesState>;

    QCoro::Task<> loadSubFolderCourses(LoadSubFolderCoursesEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
