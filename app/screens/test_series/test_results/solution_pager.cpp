/*
 * Lays pages side by side and shows them at a fractional position. m_offset is where the view
 * stands, counted in pages, while m_current is the page last settled on and changes only in
 * settle. Drags and slides both move the view through placePages, which makes, shows and positions
 * the pages; a released drag ends in animateToPage, and a finished slide in settle, which adopts
 * the new page's height and emits pageChanged.
 */
#include "app/screens/test_series/test_results/solution_pager.h"

#include "toolkit/time/animation.h"
#include "toolkit/time/clock.h"

#include <QEasingCurve>
#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

// The pointer must move this far before a press becomes a drag, so taps on
// a page's buttons stay taps.
constexpr double kPagerDragStart = 8;
// A drag shorter than this that moved kPagerFlickDistance turns the page.
constexpr qint64 kPagerFlickMs = 250;
constexpr double kPagerFlickDistance = 40;

QEasingCurve pagerEase()
{
    // The standard "ease" curve: cubic-bezier(0.25, 0.1, 0.25, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({0.25, 0.1}, {0.25, 1.0}, {1.0, 1.0});
    return curve;
}

// Prefers the height for the given width, as wrapped text grows when narrowed, and falls back to
// the size hint for a page without such a height.
int pageHeight(const QWidget* page, int width)
{
    if (!page)
        return 0;
    const int forWidth = page->hasHeightForWidth() ? page->heightForWidth(width) : -1;
    return forWidth >= 0 ? forWidth : page->sizeHint().height();
}

} // namespace

// Page 9 of 4 starts at page 3, and without pages m_current is 0 while page() returns null for it.
SolutionPager::SolutionPager(int pageCount, int initialPage, PageBuilder builder, QWidget* parent)
    : QWidget(parent),
      m_count(std::max(0, pageCount)),
      m_current(std::clamp(initialPage, 0, std::max(0, m_count - 1))),
      m_builder(std::move(builder)),
      m_offset(m_current)
{
    setObjectName(QStringLiteral("solutionPager"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The slots must exist before ensurePage stores the first page in one.
    m_pages.resize(m_count);
    if (m_count > 0)
        (void)ensurePage(m_current);
}

// Defined here because the header only declares tk::Animation, and the unique_ptr needs the full
// type to delete it.
SolutionPager::~SolutionPager() = default;

QWidget* SolutionPager::page(int index) const
{
    return index >= 0 && index < m_count ? m_pages.at(index).data() : nullptr;
}

// Makes a page at most once while it lives. The slots are QPointers, so a page destroyed elsewhere
// reads as null and is made again.
QWidget* SolutionPager::ensurePage(int index)
{
    if (index < 0 || index >= m_count)
        return nullptr;
    if (!m_pages.at(index)) {
        QWidget* made = m_builder(index);
        made->setParent(this);
        made->installEventFilter(this);
        // setParent hides a widget, so the page has to be shown explicitly.
        made->show();
        m_pages[index] = made;
    }
    return m_pages.at(index);
}

int SolutionPager::heightForWidth(int width) const
{
    return pageHeight(page(m_current), width);
}

QSize SolutionPager::sizeHint() const
{
    const QWidget* shown = page(m_current);
    // Before the pager has a width, the height is worked out for 400 pixels.
    return {shown ? shown->sizeHint().width() : 0, heightForWidth(width() > 0 ? width() : 400)};
}

bool SolutionPager::eventFilter(QObject* watched, QEvent* event)
{
    // A page whose content grew (a picture or a measured fragment) asks
    // for a new height.
    if (event->type() == QEvent::LayoutRequest && watched == page(m_current)) {
        updateGeometry();
        placePages(m_offset);
    }
    return QWidget::eventFilter(watched, event);
}

void SolutionPager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePages(m_offset);
}

// With offset 1.25 and a width of 400, page 1 lies at x = -100 and page 2 at x = 300; the others
// are hidden.
void SolutionPager::placePages(double offset)
{
    m_offset = offset;
    const int first = int(std::floor(offset));
    for (int index = 0; index < m_count; ++index) {
        const bool inView = index == first || index == first + 1;
        // At a whole offset the right neighbour is exactly 1 away, so it is not made until the
        // view moves towards it.
        if (inView && std::abs(index - offset) < 1)
            (void)ensurePage(index);
        QWidget* shown = m_pages.at(index);
        if (!shown)
            continue;
        const bool visible = std::abs(index - offset) < 1;
        shown->setVisible(visible);
        if (visible) {
            const int x = int(std::lround((index - offset) * width()));
            shown->setGeometry(x, 0, width(), std::max(height(), pageHeight(shown, width())));
        }
    }
}

void SolutionPager::animateToPage(int index)
{
    if (index < 0 || index >= m_count)
        return;
    // Starts from where the view stands, not from m_current, so a slide that follows a drag or
    // interrupts another does not jump. m_current stays the old page until settle, so a second
    // nextPage during a slide aims at the same page.
    const double from = m_offset;
    if (m_slide)
        m_slide->stop();
    m_slide = std::make_unique<tk::Animation>(
        kSlideTime,
        [this, from, index](double progress) {
            placePages(from + (index - from) * pagerEase().valueForProgress(progress));
        },
        [this, index] { settle(index); });
    m_slide->start();
}

void SolutionPager::settle(int index)
{
    placePages(index);
    // A drag that springs back ends here, without a signal.
    if (index == m_current)
        return;
    // Set before updateGeometry, because heightForWidth measures the current page.
    m_current = index;
    updateGeometry();
    Q_EMIT pageChanged(index);
}

void SolutionPager::mousePressEvent(QMouseEvent* event)
{
    if (!m_dragEnabled || event->button() != Qt::LeftButton || m_count < 2)
        return QWidget::mousePressEvent(event);
    // A set m_dragX marks a press in progress; the move and release handlers do nothing of their
    // own without it.
    m_dragX = event->position().x();
    m_dragOffset = m_offset;
    m_dragStartedAt = tk::monotonic().count();
    m_dragging = false;
    event->accept();
}

void SolutionPager::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragX || width() <= 0)
        return QWidget::mouseMoveEvent(event);
    const double moved = event->position().x() - *m_dragX;
    if (!m_dragging && std::abs(moved) < kPagerDragStart)
        return;
    if (!m_dragging && m_slide)
        m_slide->stop();
    m_dragging = true;
    // Dragging 100 pixels to the left from page 1 at a width of 400 gives 1 + 0.25 = 1.25. The
    // clamp stops the view at the first and last page.
    placePages(std::clamp(m_dragOffset - moved / width(), 0.0, double(m_count - 1)));
    event->accept();
}

void SolutionPager::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragX)
        return QWidget::mouseReleaseEvent(event);
    const double moved = event->position().x() - *m_dragX;
    const bool flick =
        tk::monotonic().count() - m_dragStartedAt < kPagerFlickMs && std::abs(moved) >= kPagerFlickDistance;
    // Cleared before the early return, so a plain tap ends its press too.
    m_dragX.reset();
    if (!m_dragging)
        return;
    m_dragging = false;
    int target = m_current;
    // At a width of 500 a slow drag must pass 100 pixels to turn the page, while a quick one needs
    // only 40. Moving left leads to the next page; at either end the clamp below slides back
    // instead.
    if (flick || std::abs(moved) > width() / 5.0)
        target = moved < 0 ? m_current + 1 : m_current - 1;
    animateToPage(std::clamp(target, 0, m_count - 1));
    event->accept();
}
