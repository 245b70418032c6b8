#include "app/screens/featured_classes/featured_classes.h"

#include "app/blocs/featured_classes/featured_classes_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr tk::Color kFeaturedBackground{0xFFF5F5F5};

QWidget* featuredClassList(const QList<FeaturedClassData>& classes)
{
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("featuredClassList"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    for (const FeaturedClassData& featured : classes)
        column->addWidget(StyleHelper::getFeaturedVideoCard(QVariant::fromValue(featured)));
    column->addStretch();
    return course_widgets::verticalScroll(list);
}

} // namespace

FeaturedClasses::FeaturedClasses(QString title, QWidget* parent) : tk::Screen(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("FeaturedClasses"));
}

QWidget* FeaturedClasses::build()
{
    FeaturedClassesBloc& bloc = tk::read<FeaturedClassesBloc>(this);
    const QString title = m_title;
    // Built before the load is sent, so the instant before it begins shows
    // the offline view of the initial state.
    auto* body = new tk::BlocBuilder<FeaturedClassesState>(
        bloc, [title](const FeaturedClassesState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<FeaturedClassesLoading>(state))
                return new Loading;
            if (const auto* error = std::get_if<FeaturedClassesError>(&state))
                return course_widgets::centredText(error->message);
            if (std::holds_alternative<FeaturedClassesNoVideos>(state))
                return new NoData(QStringLiteral("No ") + title, NoDataScreenType::defaultType);
            if (const auto* loaded = std::get_if<FeaturedClassesLoaded>(&state))
                return featuredClassList(loaded->classes);
            return new Offline;
        });
    bloc.add(LoadFeaturedClasses{QStringLiteral("-1")});
    return new CustomScaffold({.body = body, .backgroundColor = kFeaturedBackground, .title = m_title});
}
