/*
 * Asks the shared controller for one category's sub-categories and lets subCategoryPage draw each
 * state that belongs to that request type.
 */
#include "app/screens/courses/categorized_tab.h"

#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/screens/courses/sub_category_page.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

CategorizedTab::CategorizedTab(QString category, QWidget* parent) : tk::Screen(parent), m_category(std::move(category))
{
    setObjectName(QStringLiteral("CategorizedTab"));
}

QWidget* CategorizedTab::build()
{
    PaidCoursesBloc& courseBloc = tk::read<PaidCoursesBloc>(this);
    // Sent first, so the page starts from this request's loading state and
    // not from another category's sub-categories.
    courseBloc.add(LoadSubCategories{.exam = m_category});
    // The controller is shared with the course lists, so states that isSubCategoryState rejects
    // must not redraw this page; otherwise a course list's answer would rebuild it.
    return new tk::BlocBuilder<PaidCoursesState>(
        courseBloc,
        [this](const PaidCoursesState& state, QWidget*) {
            return subCategoryPage(state, m_category, m_category, false);
        },
        [](const PaidCoursesState&, const PaidCoursesState& current) { return isSubCategoryState(current); });
}
