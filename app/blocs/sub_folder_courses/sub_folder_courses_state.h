/*
 * Each load reports the loading state and then one of three outcomes: courses, no data or an
 * error. None of the states names the combo course it belongs to.
 */
#pragma once

#include "app/models/courses/all_course_data.h"

#include <QList>
#include <QString>

#include <variant>

struct SubFolderCoursesInitialState {
    bool operator==(const SubFolderCoursesInitialState&) const = default;
};
struct SubFolderCoursesLoadingState {
    bool operator==(const SubFolderCoursesLoadingState&) const = default;
};
// SubFolderCoursesBloc fills this only with a non-empty list, as an empty reply becomes
// SubFolderCoursesNoDataState.
struct SubFolderCoursesLoadedState {
    QList<AllCourseData> courses;
    bool operator==(const SubFolderCoursesLoadedState&) const = default;
};
struct SubFolderCoursesNoDataState {
    bool operator==(const SubFolderCoursesNoDataState&) const = default;
};
struct SubFolderCoursesErrorState {
    // The failure's text.
    QString message;
    bool operator==(const SubFolderCoursesErrorState&) const = default;
};

using SubFolderCoursesState =
    std::variant<SubFolderCoursesInitialState, SubFolderCoursesLoadingState, SubFolderCoursesLoadedState,
                 SubFolderCoursesNoDataState, SubFolderCoursesErrorState>;
