#include "app/ui/lazy_list.h"

#include "app/ui/layout_size.h"
#include "app/ui/list_scroll_bar.h"
#include "app/ui/row_stack_layout.h"
#include "toolkit/async/uncaught_error.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace {

// What the rows sit on. It draws the list's background, if it has one, and
// keeps what it has drawn when it grows or shrinks at its far end, where
// rows come and go: only the part newly shown is drawn.
class RowCanvas final : public QWidget {
public:
    RowCanvas() { setAttribute(Qt::WA_StaticContents); }

    void setBackground(const QColor& color)
    {
        m_background = color;
        // Opaque, a move of the canvas (a scroll) moves the pixels drawn
        // and draws only the part uncovered.
        setAttribute(Qt::WA_OpaquePaintEvent, color.alpha() == 255);
        update();
    }

    // Called once a pass of the rows' layout has placed them.
    std::function<void()> onLaidOut;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::LayoutRequest && onLaidOut)
            onLaidOut();
        return handled;
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (m_background.alpha() > 0)
            QPainter(this).fillRect(event->rect(), m_background);
    }

private:
    QColor m_background = Qt::transparent;
};

} // namespace

LazyList::LazyList(qsizetype itemCount, ItemBuilder itemBuilder, Axis direction, bool shrinkWrap, QWidget* parent)
    : QScrollArea(parent),
      m_itemCount(itemCount),
      m_itemBuilder(std::move(itemBuilder)),
      m_direction(direction),
      m_shrinkWrap(shrinkWrap),
      m_keepRows(shrinkWrap)
{
    if (itemCount < 0)
        throw std::invalid_argument("LazyList: negative item count");
    if (!m_itemBuilder)
        throw std::invalid_argument("LazyList: no item builder");

    const bool vertical = direction == Axis::Vertical;
    setVerticalScrollBar(new ListScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new ListScrollBar(Qt::Horizontal));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    if (vertical)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (shrinkWrap)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    viewport()->setAutoFillBackground(false);
    // The list draws nothing of its own and its rows stay put when it is
    // resized, so a resize draws only the part newly shown: a progress row
    // shown and hidden under a paged list does not draw every row in view
    // again.
    setAttribute(Qt::WA_StaticContents);
    viewport()->setAttribute(Qt::WA_StaticContents);

    auto* content = new RowCanvas;
    m_rows = new RowStackLayout(vertical ? Qt::Vertical : Qt::Horizontal, content);
    setWidget(content);
    // The scroll range follows the rows in the same pass rather than on a
    // later turn: else the frame drawing new rows would show the old range,
    // and a second frame the new one.
    content->onLaidOut = [this] {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
    };

    connect(alongBar(), &QScrollBar::valueChanged, this, [this] { tk::guarded([this] { buildNearRows(); }); });
    buildNearRows();
}

QSize LazyList::sizeHint() const
{
    if (m_shrinkWrap)
        return widget()->sizeHint();
    return QScrollArea::sizeHint();
}

void LazyList::growTo(qsizetype itemCount)
{
    if (itemCount < m_itemCount)
        throw std::invalid_argument("LazyList: a list only grows");
    m_itemCount = itemCount;
    buildNearRows();
}

void LazyList::insertAtStart(qsizetype count, qsizetype replacedCount)
{
    if (count < 0 || replacedCount < 0 || replacedCount > m_itemCount)
        throw std::invalid_argument("LazyList: no such rows to insert or replace");
    measureHeldRows();
    m_building = true;
    const auto done = qScopeGuard([this] { m_building = false; });
    m_rows->setEnabled(false);
    const auto enableLayout = qScopeGuard([this] { m_rows->setEnabled(true); });
    // Rows not made yet have no length to take away.
    const qsizetype replaced = std::min(replacedCount, m_built);
    const int replacedLength = extentSum(0, replaced);
    while (m_first < m_last && m_first < replaced) {
        dropRow(0);
        ++m_first;
    }
    if (m_first == m_last)
        m_first = m_last = std::max(m_first, replaced);
    m_extents.remove(0, replaced);
    m_first += count - replaced;
    m_last += count - replaced;
    m_built += count - replaced;
    m_itemCount += count - replacedCount;
    // New rows next to the held ones are held with them; the others are
    // only measured, and made again when scrolled to.
    const bool adjoining = m_first == count;
    QList<int> lengths(count);
    for (qsizetype index = count; index-- > 0;) {
        QWidget* row = makeRow(index);
        placeRow(0, row);
        lengths[index] = extentOf(*row);
        if (adjoining)
            --m_first;
        else
            dropRow(0);
    }
    m_extents = lengths + m_extents;
    m_rows->setGaps(extentSum(0, m_first), extentSum(m_last, m_built));
    m_rows->setEnabled(true);
    updateScrollRange();
    QScrollBar* along = alongBar();
    along->setValue(along->value() + std::accumulate(lengths.begin(), lengths.end(), 0) - replacedLength);
    m_building = false;
    buildNearRows();
}

void LazyList::scrollToEnd()
{
    QScrollBar* along = alongBar();
    // Each pass makes the rows up to the cache extent past the end reached,
    // which moves the end on, until the last row is made.
    do {
        updateScrollRange();
        along->setValue(along->maximum());
        buildNearRows();
        updateScrollRange();
    } while (m_built < m_itemCount || along->value() != along->maximum());
}

void LazyList::enableBouncing()
{
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    QScroller* scroller = QScroller::scroller(viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    const QVariant always = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, always);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, always);
    scroller->setScrollerProperties(properties);
}

void LazyList::resetItems(qsizetype itemCount, qsizetype unchangedCount)
{
    if (itemCount < 0)
        throw std::invalid_argument("LazyList: negative item count");
    const qsizetype kept = std::clamp(unchangedCount, qsizetype(0), std::min(itemCount, m_built));
    while (m_last > std::max(m_first, kept)) {
        dropRow(m_rows->count() - 1);
        --m_last;
    }
    if (m_first == m_last)
        m_first = m_last = kept;
    m_built = kept;
    m_extents.resize(kept);
    m_rows->setGaps(extentSum(0, m_first), extentSum(m_last, m_built));
    m_itemCount = itemCount;
    buildNearRows();
}

void LazyList::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    tk::guarded([this] { buildNearRows(); });
}

void LazyList::setBackground(const QColor& color)
{
    static_cast<RowCanvas*>(widget())->setBackground(color);
}

void LazyList::alignRowsToEnd()
{
    m_rows->setAlignedToEnd(true);
}

void LazyList::keepRows()
{
    m_keepRows = true;
    buildNearRows();
}

void LazyList::buildNearRows()
{
    if (m_building)
        return;
    m_building = true;
    const auto done = qScopeGuard([this] { m_building = false; });
    holdNearRows();
}

void LazyList::measureHeldRows()
{
    // The held rows' lengths as laid out now, which a row dropped keeps.
    if (!widget()->isVisible())
        return;
    const int across = m_direction == Axis::Vertical ? viewport()->width() : viewport()->height();
    for (int position = 0; position < m_rows->count(); ++position)
        m_extents[m_first + position] = m_rows->lengthAt(position, across);
}

void LazyList::holdNearRows()
{
    const bool vertical = m_direction == Axis::Vertical;
    const QScrollBar* along = alongBar();
    const int from = along->value() - kCacheExtent;
    const int to = along->value() + (vertical ? viewport()->height() : viewport()->width()) + kCacheExtent;
    measureHeldRows();
    qsizetype first = 0;
    qsizetype last = m_built;
    int start = 0;
    if (!m_shrinkWrap && !m_keepRows) {
        while (first < m_built && start + m_extents.at(first) < from)
            start += m_extents.at(first++);
        last = first;
        while (last < m_built && start < to)
            start += m_extents.at(last++);
        if (const qsizetype focused = focusedRow(); focused >= 0) {
            first = std::min(first, focused);
            last = std::max(last, focused + 1);
        }
    }
    holdRows(first, last, to);
}

void LazyList::holdRows(qsizetype first, qsizetype last, int to)
{
    // New rows of a shown list are shown at once rather than on the next
    // turn, as a layout shows new rows: meanwhile they would count for
    // nothing and the content would shrink under the scroll position. Each
    // row shown would also lay the whole list out again, so the layout waits
    // until the last one is in and lays them out together.
    m_rows->setEnabled(false);
    const auto enableLayout = qScopeGuard([this] { m_rows->setEnabled(true); });
    while (m_last > m_first && m_last > last) {
        dropRow(m_rows->count() - 1);
        --m_last;
    }
    while (m_first < m_last && m_first < first) {
        dropRow(0);
        ++m_first;
    }
    if (m_first == m_last)
        m_first = m_last = first;
    for (; m_first > first; --m_first) {
        QWidget* row = makeRow(m_first - 1);
        placeRow(0, row);
        m_extents[m_first - 1] = extentOf(*row);
    }
    for (; m_last < last; ++m_last) {
        QWidget* row = makeRow(m_last);
        placeRow(m_rows->count(), row);
        m_extents[m_last] = extentOf(*row);
    }
    for (int reached = extentSum(0, m_built);
         m_last == m_built && m_built < m_itemCount && (m_shrinkWrap || reached < to);) {
        QWidget* row = makeRow(m_built);
        placeRow(m_rows->count(), row);
        m_extents.append(extentOf(*row));
        reached += m_extents.last();
        m_last = ++m_built;
    }
    m_rows->setGaps(extentSum(0, m_first), extentSum(m_last, m_built));
}

void LazyList::placeRow(int position, QWidget* row)
{
    const bool show = widget()->isVisible() && !row->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // A row added to a shown layout gets a show queued for the next turn
    // unless it is hidden; as it is shown here, that would only cost a
    // wake-up and a call per row.
    if (show)
        row->hide();
    m_rows->insertWidget(position, row);
    if (show)
        row->show();
}

QWidget* LazyList::makeRow(qsizetype index) const
{
    QWidget* row = m_itemBuilder(int(index));
    return row ? row : new QWidget;
}

void LazyList::dropRow(int position)
{
    // The row goes on the next turn, as it may be handling the event that
    // moved the list. A queued call rather than deleteLater: a deferred
    // deletion waits for the event loop's level to drop, which a loop that
    // only processes events never sees, and every pending one is walked over
    // again by each dispatch of posted events.
    std::unique_ptr<QLayoutItem> item(m_rows->takeAt(position));
    QWidget* row = item->widget();
    if (!row)
        return;
    row->hide();
    if (m_dropped.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { deleteDropped(); }, Qt::QueuedConnection);
    m_dropped.append(row);
}

void LazyList::deleteDropped()
{
    for (const QPointer<QWidget>& row : std::exchange(m_dropped, {}))
        delete row;
}

qsizetype LazyList::focusedRow() const
{
    // The window's focus, which its row gets back when the window is
    // active again.
    QWidget* focused = window()->focusWidget();
    if (!focused || !widget()->isAncestorOf(focused))
        return -1;
    while (focused->parentWidget() != widget())
        focused = focused->parentWidget();
    const int position = m_rows->indexOf(focused);
    return position < 0 ? -1 : m_first + position;
}

int LazyList::extentOf(const QWidget& row) const
{
    if (row.isHidden() && row.testAttribute(Qt::WA_WState_ExplicitShowHide))
        return 0;
    if (m_direction == Axis::Horizontal)
        return layoutSizeOf(row).width();
    return row.hasHeightForWidth() ? row.heightForWidth(viewport()->width()) : layoutSizeOf(row).height();
}

int LazyList::extentSum(qsizetype from, qsizetype to) const
{
    return std::accumulate(m_extents.begin() + from, m_extents.begin() + to, 0);
}

QScrollBar* LazyList::alongBar() const
{
    return m_direction == Axis::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

void LazyList::updateScrollRange()
{
    m_rows->activate();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}
