#include "app/screens/courses/linked_courses_screen.h"

#include "app/blocs/courses/linked_courses/linked_courses_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/main/route_observer.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/linked_course_card.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/no_data.h"
#include "app/ui/tappable_card.h"
#include "app/ui/widget_colors.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr MaterialIcon kBackArrow{0xe5c4};
constexpr int kLinkedLogoWidth = 200;
constexpr int kLinkedLogoHeight = 50;
constexpr int kLinkedBarHeight = 56;

} // namespace

LinkedCoursesScreen::LinkedCoursesScreen(QWidget* parent)
    : tk::Screen(parent), m_uncovered(routeObserver().subscribe(this, {.didPopNext = [] { restoreBaseUrl(); }}))
{
    setObjectName(QStringLiteral("LinkedCoursesScreen"));
    new tk::WillPopScope(this, []() -> QCoro::Task<bool> {
        restoreBaseUrl();
        co_return true;
    });
}

QWidget* LinkedCoursesScreen::build()
{
    LinkedCoursesBloc& bloc = tk::read<LinkedCoursesBloc>(this);
    bloc.add(LoadLinkedCourses{});
    auto* body =
        new tk::BlocBuilder<LinkedCoursesState>(bloc, [](const LinkedCoursesState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<LinkedCoursesLoading>(state))
                return new Loading;
            if (const auto* loaded = std::get_if<LinkedCoursesLoaded>(&state)) {
                return new CustomListBuilder(loaded->courses, [courses = loaded->courses](int index) {
                    return new LinkedCourseCard(courses.at(index));
                });
            }
            if (std::holds_alternative<LinkedCoursesNoData>(state))
                return new NoData(QStringLiteral("No Linked Courses"), NoDataScreenType::defaultType);
            if (std::holds_alternative<LinkedCoursesError>(state))
                return UIHelper::commonErrorMessage();
            return new QWidget;
        });

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(appBar());
    column->addWidget(body, 1);
    return new CustomScaffold({.body = page, .showAppBar = false});
}

QWidget* LinkedCoursesScreen::appBar()
{
    auto* bar = new QWidget;
    bar->setFixedHeight(kLinkedBarHeight);
    fillBackground(bar, Qt::white);
    auto* back = new TappableCard([this] {
        restoreBaseUrl();
        tk::Navigator::of(this).pop();
    });
    back->setObjectName(QStringLiteral("linkedCoursesBack"));
    (new QHBoxLayout(back))->addWidget(new MaterialIconView(kBackArrow, 24, Qt::black));
    auto* logo = new QLabel;
    logo->setFixedSize(kLinkedLogoWidth, kLinkedLogoHeight);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(QPixmap(AssetHelper::toolbarLogo().resourcePath())
                        .scaled(kLinkedLogoWidth, kLinkedLogoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(course_style::kSmallGap, 0, course_style::kSmallGap, 0);
    row->addWidget(back);
    row->addStretch();
    row->addWidget(logo);
    row->addStretch();
    // Balances the back arrow, so the logo stands in the middle.
    row->addSpacing(back->sizeHint().width());
    return bar;
}
