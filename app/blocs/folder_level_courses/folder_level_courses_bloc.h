#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/folder_level_courses/folder_level_courses_event.h"
#include "app/blocs/folder_level_courses/folder_level_courses_state.h"
#include "toolkit/bloc/bloc.h"

// Loads the lists of the folder catalogue: one folder level, the courses of
// an exam category, the free folder courses, one course by id and the level
// above a folder. Every catalogue screen makes its own, so a screen lying
// under another keeps its list. Loads are neither cancelled nor queued: the
// one that finishes last decides the state.
class FolderLevelCoursesBloc final : public tk::Bloc<FolderLevelCoursesEvent, FolderLevelCoursesState> {
public:
    explicit FolderLevelCoursesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<FolderLevelCoursesState>;

    QCoro::Task<> loadFolderLevelCourses(LoadFolderCourses event, Emit emit);
    QCoro::Task<> loadFilterFolderCourses(LoadFilterFolderCourses event, Emit emit);
    QCoro::Task<> loadFreeFolderCourses(LoadFreeFolderCourses event, Emit emit);
    QCoro::Task<> loadFolderCourseById(LoadFolderCourseById event, Emit emit);
    QCoro::Task<> loadFolderLevelCourseParentData(LoadFolderCoursesParent event, Emit emit);

    NetworkHelper m_networkHelper;
};
