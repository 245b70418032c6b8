#include "app/screens/courses/tobrinet_filter_courses.h"

#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/screens/courses/sub_category_page.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

TobrinetFilterCourses::TobrinetFilterCourses(QString exam, QWidget* parent)
    : tk::Screen(parent), m_exam(std::move(exam))
{
    setObjectName(QStringLiteral("TobrinetFilterCourses"));
}

QWidget* TobrinetFilterCourses::build()
{
    PaidCoursesBloc& courseBloc = tk::read<PaidCoursesBloc>(this);
    courseBloc.add(LoadTobrinetFilterCourses{.query = {{QStringLiteral("exam"), m_exam}}});
    return new tk::BlocBuilder<PaidCoursesState>(
        courseBloc,
        [this](const PaidCoursesState& state, QWidget*) { return subCategoryPage(state, m_exam, std::nullopt, true); },
        [](const PaidCoursesState&, const PaidCoursesState& current) { return isSubCategoryState(current); });
}
