#include "app/screens/courses/paid_courses.h"

#include "app/models/courses/course_category_data.h"
#include "app/screens/courses/all_courses.h"
#include "app/screens/courses/category_courses.h"
#include "app/screens/courses/course_list_sync.h"
#include "app/screens/courses/my_courses.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"

PaidCourses::PaidCourses(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("PaidCourses"));
}

QWidget* PaidCourses::build()
{
    TabLayout::Properties page{.title = QStringLiteral("Batches"), .nestedHeader = true};
    page.tabs.push_back({QStringLiteral("My Batches"), new MyCourses(false, QStringLiteral("My Courses"))});
    page.tabs.push_back({QStringLiteral("All Batches"), new AllCourses});
    for (const CourseCategoryData& category : course_list_sync::storedCourseCategories())
        page.tabs.push_back({category.examCategory, new CategoryCourses(category.examCategory)});
    return new TabLayout(std::move(page));
}
