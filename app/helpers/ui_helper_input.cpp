#include "app/helpers/ui_helper_input.h"

#include "toolkit/time/animation.h"

#include <QApplication>
#include <QEasingCurve>
#include <QScrollBar>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace UIHelper {
namespace {

using namespace std::chrono_literals;

constexpr auto kScrollDuration = 500ms;
// Lets a new scroll find and end the one still running on the same bar.
const QString kScrollAnimationName = QStringLiteral("scrollToEnd");

// Drives one scroll bar to a target; a child of the bar, so it goes with it,
// and it deletes itself when it has arrived.
class ScrollAnimation final : public QObject {
public:
    ScrollAnimation(QScrollBar* bar, int target) : QObject(bar), m_curve(QEasingCurve::BezierSpline)
    {
        setObjectName(kScrollAnimationName);
        // The standard ease-in-out curve.
        m_curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        const int from = bar->value();
        m_animation = std::make_unique<tk::Animation>(
            kScrollDuration,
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

void hideKeyboard()
{
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

void scrollToEnd(QScrollBar* scrollBar, ScrollToEndOptions options)
{
    if (!scrollBar)
        throw std::logic_error("scrollToEnd: the list has no attached scroll position");
    delete scrollBar->findChild<QObject*>(kScrollAnimationName, Qt::FindDirectChildrenOnly);
    const int target =
        options.reverse ? scrollBar->minimum() : int(std::lround(scrollBar->maximum() + options.forcedScrollOffset));
    (new ScrollAnimation(scrollBar, target))->start();
}

} // namespace UIHelper
