#include "toolkit/navigation/page_route.h"

#include <cmath>
#include <utility>

namespace tk {

PageRoute::PageRoute(QWidget* page) : Route(page), m_curve(QEasingCurve::BezierSpline)
{
    m_curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
}

PageRoute::~PageRoute() = default;

double PageRoute::slideOffset() const
{
    return 1.0 - m_curve.valueForProgress(m_value);
}

void PageRoute::place(const QRect& area)
{
    setGeometry(area.translated(0, int(std::lround(slideOffset() * area.height()))));
}

void PageRoute::transition(bool arriving, std::function<void()> done)
{
    // A transition cut short still counts as done for whoever waited on it.
    if (const auto interrupted = std::exchange(m_done, {}))
        interrupted();
    m_done = std::move(done);
    const double from = m_value;
    const double to = arriving ? 1.0 : 0.0;
    const auto duration = std::chrono::milliseconds(std::lround(std::abs(to - from) * kTransitionDuration.count()));
    m_animation = std::make_unique<Animation>(
        duration,
        [this, from, to](double progress) {
            m_value = from + (to - from) * progress;
            if (parentWidget())
                place(parentWidget()->rect());
        },
        [this] {
            if (const auto finished = std::exchange(m_done, {}))
                finished();
        });
    m_animation->start();
}

void PageRoute::prepareArrival()
{
    // A route arrives once, from below; with transitions off it is simply
    // there, and moving it into place at once would repaint it for nothing.
    m_value = animationsEnabled() ? 0.0 : 1.0;
}

std::unique_ptr<PageRoute> pageRoute(QWidget* page)
{
    return std::make_unique<PageRoute>(page);
}

} // namespace tk
