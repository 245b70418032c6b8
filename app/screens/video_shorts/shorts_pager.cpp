#include "app/screens/video_shorts/shorts_pager.h"

#include "toolkit/time/animation.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// A swipe of the wheel or a drag turns a page once it has gone this far.
constexpr int kShortsWheelSwipe = 120;
constexpr int kShortsDragSwipe = 60;
constexpr auto kShortsSwipeMove = 500ms;

} // namespace

ShortsPager::ShortsPager(int count, PageBuilder builder, int initialPage, QWidget* parent)
    : QWidget(parent), m_count(count), m_builder(std::move(builder)), m_page(std::clamp(initialPage, 0, count - 1))
{
    setObjectName(QStringLiteral("ShortsPager"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    if (m_count > 0)
        m_current = makePage(m_page);
    place(1.0);
}

ShortsPager::~ShortsPager() = default;

QWidget* ShortsPager::makePage(int index)
{
    QWidget* made = m_builder(index, *this);
    made->setParent(this);
    // Drags on a page move the pager; the page still gets its taps.
    made->installEventFilter(this);
    made->show();
    return made;
}

void ShortsPager::animateToPage(int index, std::chrono::milliseconds duration)
{
    if (index < 0 || index >= m_count || index == m_page || (m_move && m_move->isRunning()))
        return;
    m_direction = index > m_page ? 1 : -1;
    m_page = index;
    delete m_leaving;
    m_leaving = m_current;
    m_current = makePage(index);
    Q_EMIT pageChanged(index);
    m_move = std::make_unique<tk::Animation>(
        duration, [this](double progress) { place(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress)); },
        [this] {
            // The page that left the view goes with its player.
            delete m_leaving;
            place(1.0);
        });
    m_move->start();
}

void ShortsPager::place(double progress)
{
    const int height = this->height();
    const int shift = int(height * (1.0 - progress)) * m_direction;
    if (m_current)
        m_current->setGeometry(0, shift, width(), height);
    if (m_leaving)
        m_leaving->setGeometry(0, shift - height * m_direction, width(), height);
}

void ShortsPager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place(m_move && m_move->isRunning() ? 0.0 : 1.0);
}

void ShortsPager::wheelEvent(QWheelEvent* event)
{
    m_swipe += event->angleDelta().y();
    if (m_swipe <= -kShortsWheelSwipe)
        nextPage(kShortsSwipeMove);
    else if (m_swipe >= kShortsWheelSwipe)
        previousPage(kShortsSwipeMove);
    if (std::abs(m_swipe) >= kShortsWheelSwipe || event->phase() == Qt::ScrollEnd)
        m_swipe = 0;
    event->accept();
}

void ShortsPager::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        nextPage(kShortsSwipeMove);
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        previousPage(kShortsSwipeMove);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool ShortsPager::eventFilter(QObject* watched, QEvent* event)
{
    auto* page = qobject_cast<QWidget*>(watched);
    if (!page || page != m_current)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragStart = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        if (!m_dragStart)
            break;
        const int moved =
            mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()).y() - m_dragStart->y();
        m_dragStart.reset();
        if (std::abs(moved) < kShortsDragSwipe)
            break;
        // A drag, not a tap: the page does not see the release.
        if (moved < 0)
            nextPage(kShortsSwipeMove);
        else
            previousPage(kShortsSwipeMove);
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
