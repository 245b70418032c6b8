#include "app/screens/dashboard/slider_card.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/screens/dashboard/banner_target.h"
#include "app/ui/image_builder.h"
#include "toolkit/async/uncaught_error.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kSliderCardMargin = 5;
constexpr double kSliderCardRadius = 5;

} // namespace

SliderCard::SliderCard(SliderData banner, QWidget* parent) : QWidget(parent), m_banner(std::move(banner))
{
    setObjectName(QStringLiteral("SliderCard"));
    // The banner is a picture: its title is what assistive tools read.
    setAccessibleName(m_banner.title);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSliderCardMargin, kSliderCardMargin, kSliderCardMargin, kSliderCardMargin);
    auto* picture =
        new ImageBuilder({.imageUrl = m_banner.imageLink, .fit = BoxFit::Cover, .radius = kSliderCardRadius});
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(picture);
}

void SliderCard::handleBannerNavigation()
{
    const std::optional<ScreenRequest> target = bannerTarget(m_banner);
    if (!target)
        return;
    moveTo(this, ScreenFactories::shared().make(*target));
}

void SliderCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tk::guarded([this] { handleBannerNavigation(); });
}
