#include "app/screens/dashboard/dashboard_sliders.h"

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/screens/dashboard/slider_card.h"
#include "app/ui/carousel.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

namespace {

// Landscape windows show the banners this high; portrait ones at 16:9.
constexpr int kSliderLandscapeHeight = 300;

QWidget* sliderCarousel(const QList<SliderData>& sliders)
{
    QList<QWidget*> cards;
    for (const SliderData& banner : sliders)
        cards.append(new SliderCard(banner));
    return new Carousel(std::move(cards), {.landscapeHeight = kSliderLandscapeHeight});
}

} // namespace

DashboardSliders::DashboardSliders(DashboardBloc& bloc, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DashboardSliders"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new tk::BlocBuilder<DashboardState>(
        bloc,
        [](const DashboardState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<SliderLoaded>(&state))
                return sliderCarousel(loaded->sliders);
            return new QWidget;
        },
        [](const DashboardState&, const DashboardState& current) {
            return std::holds_alternative<SliderLoaded>(current);
        }));
}
