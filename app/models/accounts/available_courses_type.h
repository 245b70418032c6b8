#pragma once

#include <QString>

// Which kinds of course an institute of the multi-institute login offers. Its
// text codes on the wire are in HalvorineSignInResponse.
enum class AvailableCoursesType { categorisedCourses, folderLevelCourses, bothCategorisedAndFolderLevelCourses };

// "AvailableCoursesType." followed by the value's name.
[[nodiscard]] QString toString(AvailableCoursesType type);
