#include "app/screens/courses/sub_category_page.h"

#include "app/screens/courses/categorized_all_courses.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "app/ui/tab_layout.h"
#include "app/ui/tab_pages.h"

QWidget* subCategoryPage(const PaidCoursesState& state, const QString& exam, const std::optional<QString>& singleTitle,
                         bool serverFiltered)
{
    if (const auto* loaded = std::get_if<SubCategoriesLoaded>(&state)) {
        if (loaded->subCategories.size() == 1) {
            return new CustomScaffold(
                {.body = new CategorizedAllCourses(exam, loaded->subCategories.front().subExamCategory, serverFiltered),
                 .title = singleTitle});
        }
        TabLayout::Properties page{.nestedHeader = true};
        for (const CourseSubCategoryDataModel& subCategory : loaded->subCategories) {
            page.tabs.push_back({subCategory.subExamCategory,
                                 new CategorizedAllCourses(exam, subCategory.subExamCategory, serverFiltered)});
        }
        return new TabLayout(std::move(page));
    }
    if (std::holds_alternative<NoSubCategories>(state))
        return new CustomScaffold({.body = new CategorizedAllCourses(exam, exam, serverFiltered)});
    return new CustomScaffold({.body = new Loading});
}

bool isSubCategoryState(const PaidCoursesState& state)
{
    return std::holds_alternative<SubCategoriesLoaded>(state) || std::holds_alternative<NoSubCategories>(state);
}
