#include "app/ui/carousel.h"

#include "app/helpers/ui_helper_orientation.h"
#include "toolkit/media/screen_type.h"
#include "toolkit/time/animation.h"
#include "toolkit/time/clock.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace {

// Fast out, slow in.
QEasingCurve carouselCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

Carousel::Carousel(QList<QWidget*> pages, Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(properties)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (QWidget* page : pages) {
        page->setParent(this);
        m_pages.append(page);
    }
    if (m_pages.size() > 1)
        m_autoPlay = tk::periodic(m_properties.autoPlayInterval, [this] { advance(); });
    placePages(0);
}

Carousel::~Carousel() = default;

int Carousel::heightForWidth(int width) const
{
    const std::optional<int> fixed = UIHelper::getOrientation(this) == tk::Orientation::Landscape
                                         ? m_properties.landscapeHeight
                                         : m_properties.portraitHeight;
    if (fixed)
        return *fixed;
    return int(std::lround(width / m_properties.aspectRatio));
}

QSize Carousel::sizeHint() const
{
    const int width = QWidget::sizeHint().isValid() ? QWidget::sizeHint().width() : 400;
    return {width, heightForWidth(width)};
}

void Carousel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePages(0);
}

void Carousel::advance()
{
    if (m_slide && m_slide->isRunning())
        return;
    const QEasingCurve curve = carouselCurve();
    m_slide = std::make_unique<tk::Animation>(
        m_properties.transition, [this, curve](double progress) { placePages(curve.valueForProgress(progress)); },
        [this] {
            m_current = (m_current + 1) % int(m_pages.size());
            placePages(0);
        });
    m_slide->start();
}

void Carousel::placePages(double offset)
{
    const int count = int(m_pages.size());
    for (int index = 0; index < count; ++index) {
        QWidget* page = m_pages.at(index);
        if (!page)
            continue;
        // Distance from the middle of the view, the way round the ring that
        // is shorter, so the last page sits left of the first.
        double distance = std::fmod(index - m_current - offset + count, double(count));
        if (distance > count / 2.0)
            distance -= count;
        const double scale = 1.0 - m_properties.enlargeFactor * std::min(std::abs(distance), 1.0);
        const double slotWidth = width() * m_properties.viewportFraction;
        const int pageWidth = int(std::lround(slotWidth * scale));
        const int pageHeight = int(std::lround(height() * scale));
        const int left = int(std::lround(distance * slotWidth + (width() - pageWidth) / 2.0));
        const QRect placed(left, (height() - pageHeight) / 2, pageWidth, pageHeight);
        if (!placed.intersects(rect())) {
            page->hide();
            continue;
        }
        page->setGeometry(placed);
        page->show();
    }
}
