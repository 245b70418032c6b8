/*
 * Picks one category's courses from the stored catalogue and shows them as cards, or a NoData
 * panel when none match.
 */
#include "app/screens/courses/category_courses.h"

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/all_course_card.h"
#include "app/screens/courses/course_list_sync.h"
#include "app/ui/no_data.h"

CategoryCourses::CategoryCourses(QString category, QWidget* parent)
    : tk::Screen(parent), m_category(std::move(category))
{
    setObjectName(QStringLiteral("CategoryCourses"));
}

QWidget* CategoryCourses::build()
{
    QList<AllCourseData> selected;
    for (const AllCourseData& course : course_list_sync::storedAllCourses()) {
        // Plain text search without splitting at commas: "Bank" is found in "SSC, Bank" in spite
        // of the space. An empty category name would select every course.
        if (courseText(course.examCategory).contains(m_category))
            selected.append(course);
    }
    if (selected.isEmpty())
        return new NoData(QStringLiteral("No Courses"), NoDataScreenType::defaultType);
    return allCourseCardList(selected);
}
