#include "app/screens/testimonials/testimonials.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/app_colors.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/screens/dashboard/dashboard_section.h"
#include "app/ui/carousel.h"
#include "app/ui/testimonial_card.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/provider/provider_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTestimonialsLandscapeHeight = 300;
constexpr int kTestimonialsPortraitHeight = 210;
constexpr double kTestimonialsPageWidth = 0.95;
constexpr int kTestimonialsAddSize = 32;

bool testimonialHeaderShown()
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    return configuration && configuration->basicRemoteConfig.TESTIMONIAL_DISPLAY.value_or(QString()) == u"1";
}

QWidget* testimonialsHeader(QWidget* section)
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 20, 0, 10);
    auto* title = new QLabel(FlavorConfig::instance().testimonialsTitle.value_or(QString()));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    applyTextStyle(title, StyleHelper::mainHeadingStyle());
    row->addWidget(title, 1);
    auto* add = new QToolButton;
    add->setObjectName(QStringLiteral("writeTestimonialButton"));
    add->setAccessibleName(QStringLiteral("Write a testimonial"));
    add->setToolTip(QStringLiteral("Write a testimonial"));
    add->setText(QStringLiteral("+"));
    add->setCursor(Qt::PointingHandCursor);
    add->setFixedSize(kTestimonialsAddSize, kTestimonialsAddSize);
    add->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: white; border: none; border-radius: %2px; "
                                      "font-size: 22px; font-weight: 500; padding-bottom: 3px; }")
                           .arg(tk::toQColor(AppColors::primaryColor).name())
                           .arg(kTestimonialsAddSize / 2));
    QObject::connect(add, &QToolButton::clicked, section, [section] {
        tk::guarded([section] { moveTo(section, ScreenFactories::shared().make({ScreenId::WriteTestimonial, {}})); });
    });
    row->addWidget(add, 0, Qt::AlignVCenter);
    return header;
}

QWidget* testimonialCarousel(const QList<TestimonialData>& testimonials)
{
    QList<QWidget*> cards;
    for (const TestimonialData& testimonial : testimonials)
        cards.append(new TestimonialCard(testimonial));
    auto* carousel = new Carousel(std::move(cards), {.enlargeFactor = 0,
                                                     .landscapeHeight = kTestimonialsLandscapeHeight,
                                                     .portraitHeight = kTestimonialsPortraitHeight,
                                                     .viewportFraction = kTestimonialsPageWidth});
    carousel->setObjectName(QStringLiteral("testimonialCarousel"));
    return carousel;
}

} // namespace

Testimonials::Testimonials(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Testimonials"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (testimonialHeaderShown())
        column->addWidget(testimonialsHeader(this));
    column->addWidget(
        dashboardSectionFor<TestimonialsLoaded>(tk::read<DashboardBloc>(this), [](const TestimonialsLoaded& loaded) {
            return testimonialCarousel(loaded.testimonials);
        }));
}
