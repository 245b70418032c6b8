/*
 * Keeps the course type codes in one hand-written table and derives the reverse from it, so a code
 * is edited in a single place. Both tables are built on first call and then shared by reference.
 */
#include "app/models/accounts/halvorine_sign_in_response.h"

const QMap<QString, AvailableCoursesType>& HalvorineSignInResponse::getAvailableCourseTypesById()
{
    static const QMap<QString, AvailableCoursesType> table = {
        {QStringLiteral("0"), AvailableCoursesType::categorisedCourses},
        {QStringLiteral("1"), AvailableCoursesType::folderLevelCourses},
        {QStringLiteral("2"), AvailableCoursesType::bothCategorisedAndFolderLevelCourses},
    };
    return table;
}

const QMap<AvailableCoursesType, QString>& HalvorineSignInResponse::getIdByAvailableCourseType()
{
    static const QMap<AvailableCoursesType, QString> table = [] {
        QMap<AvailableCoursesType, QString> inverse;
        const QMap<QString, AvailableCoursesType>& byId = getAvailableCourseTypesById();
        for (auto entry = byId.cbegin(); entry != byId.cend(); ++entry) {
            // The entry "1" to folderLevelCourses becomes folderLevelCourses to "1". Codes must
            // stay one per type: a second code for the same type would overwrite the first here.
            inverse.insert(entry.value(), entry.key());
        }
        return inverse;
    }();
    return table;
}
