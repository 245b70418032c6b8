#include "app/screens/courses/free_paid_course.h"

#include "app/blocs/free_paid_course/free_paid_course_bloc.h"
#include "app/screens/courses/all_course_card.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

FreePaidCourse::FreePaidCourse(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("FreePaidCourse"));
}

QWidget* FreePaidCourse::build()
{
    FreePaidCourseBloc& bloc = tk::read<FreePaidCourseBloc>(this);
    bloc.add(LoadFreePaidCourse{});
    auto* body =
        new tk::BlocBuilder<FreePaidCourseState>(bloc, [](const FreePaidCourseState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<FreePaidCourseLoading>(state))
                return new Loading;
            if (std::holds_alternative<FreePaidCourseNoData>(state))
                return new NoData(QStringLiteral("No"), NoDataScreenType::defaultType);
            if (const auto* loaded = std::get_if<FreePaidCourseLoaded>(&state))
                return allCourseCardList(loaded->courses);
            if (const auto* error = std::get_if<FreePaidCourseError>(&state))
                return course_widgets::centredText(error->message);
            return new Offline;
        });
    return new CustomScaffold({.body = body, .title = m_title});
}
