#include "app/helpers/scroll_animation.h"

#include "toolkit/time/animation.h"

#include <QEasingCurve>
#include <QScrollBar>

#include <cmath>
#include <memory>

namespace UIHelper {
namespace {

// Lets a new scroll find and end the one still running on the same bar.
const QString kScrollAnimationName = QStringLiteral("scrollAnimation");

// Drives one scroll bar to a target; a child of the bar, so it goes with it,
// and it deletes itself when it has arrived.
class ScrollAnimation final : public QObject {
public:
    ScrollAnimation(QScrollBar* bar, int target, std::chrono::milliseconds duration, ScrollCurve curve)
        : QObject(bar), m_curve(QEasingCurve::BezierSpline)
    {
        setObjectName(kScrollAnimationName);
        // The standard curves: ease-in-out and ease-out.
        m_curve.addCubicBezierSegment(curve == ScrollCurve::easeOut ? QPointF(0.0, 0.0) : QPointF(0.42, 0.0),
                                      QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        const int from = bar->value();
        m_animation = std::make_unique<tk::Animation>(
            duration,
            [this, bar, from, target](double progress) {
                bar->setValue(from + int(std::lround((target - from) * m_curve.valueForProgress(progress))));
            },
            [this] { deleteLater(); });
    }

    void start() { m_animation->start(); }

private:
    QEasingCurve m_curve;
    std::unique_ptr<tk::Animation> m_animation;
};

} // namespace

void animateScroll(QScrollBar* scrollBar, int target, std::chrono::milliseconds duration, ScrollCurve curve)
{
    if (!scrollBar)
        return;
    delete scrollBar->findChild<QObject*>(kScrollAnimationName, Qt::FindDirectChildrenOnly);
    (new ScrollAnimation(scrollBar, target, duration, curve))->start();
}

} // namespace UIHelper
