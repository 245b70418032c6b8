#include "app/ui/tab_pages.h"

#include <QWheelEvent>

#include <cstdlib>

namespace {

// One notch of a wheel: a swipe this long turns the page.
constexpr int kSwipeLength = 120;

} // namespace

TabPages::TabPages(QWidget* parent) : QStackedWidget(parent)
{}

void TabPages::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // A gesture of its own begins with each wheel notch, or where the
    // touchpad says one begins.
    if (event->phase() == Qt::NoScrollPhase || event->phase() == Qt::ScrollBegin) {
        m_swipe = 0;
        m_turned = false;
    }
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        event->ignore();
        return;
    }
    event->accept();
    m_swipe += delta.x();
    if (m_turned || std::abs(m_swipe) < kSwipeLength)
        return;
    m_turned = true;
    // Content follows the fingers: a swipe to the left brings the next page.
    const int next = currentIndex() + (m_swipe < 0 ? 1 : -1);
    if (next >= 0 && next < count())
        setCurrentIndex(next);
}
