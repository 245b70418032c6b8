/*
 * Spells out the text of each enumerator by hand in a switch.
 */
#include "app/models/accounts/available_courses_type.h"

QString toString(AvailableCoursesType type)
{
    switch (type) {
    case AvailableCoursesType::categorisedCourses:
        return QStringLiteral("AvailableCoursesType.categorisedCourses");
    case AvailableCoursesType::folderLevelCourses:
        return QStringLiteral("AvailableCoursesType.folderLevelCourses");
    case AvailableCoursesType::bothCategorisedAndFolderLevelCourses:
        return QStringLiteral("AvailableCoursesType.bothCategorisedAndFolderLevelCourses");
    }
    // Reached only by a value outside the three enumerators, which is undefined behaviour: a new
    // enumerator needs its own case first.
    Q_UNREACHABLE();
    return {};
}
