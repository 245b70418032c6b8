#include "app/ui/lazy_list.h"

#include "app/ui/layout_size.h"
#include "app/ui/list_scroll_bar.h"
#include "app/ui/row_stack_layout.h"
#include "toolkit/async/uncaught_error.h"

#include <QScopeGuard>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

#include <memory>
#include <stdexcept>

LazyList::LazyList(qsizetype itemCount, ItemBuilder itemBuilder, Axis direction, bool shrinkWrap, QWidget* parent)
    : QScrollArea(parent),
      m_itemCount(itemCount),
      m_itemBuilder(std::move(itemBuilder)),
      m_direction(direction),
      m_shrinkWrap(shrinkWrap)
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

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    m_rows = new RowStackLayout(vertical ? Qt::Vertical : Qt::Horizontal, content);
    setWidget(content);

    QScrollBar* along = vertical ? verticalScrollBar() : horizontalScrollBar();
    connect(along, &QScrollBar::valueChanged, this, [this] { tk::guarded([this] { buildNearRows(); }); });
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

void LazyList::resetItems(qsizetype itemCount)
{
    if (itemCount < 0)
        throw std::invalid_argument("LazyList: negative item count");
    for (; m_built > 0; --m_built) {
        std::unique_ptr<QLayoutItem> item(m_rows->takeAt(int(m_built) - 1));
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
    }
    m_builtExtent = 0;
    m_itemCount = itemCount;
    buildNearRows();
}

void LazyList::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    tk::guarded([this] { buildNearRows(); });
}

void LazyList::buildNearRows()
{
    const bool vertical = m_direction == Axis::Vertical;
    const QScrollBar* along = vertical ? verticalScrollBar() : horizontalScrollBar();
    const int wanted = along->value() + (vertical ? viewport()->height() : viewport()->width()) + kCacheExtent;
    // New rows of a shown list are shown at once rather than on the next
    // turn, as a layout shows new rows: meanwhile they would count for
    // nothing and the content would shrink under the scroll position. Each
    // row shown would also lay the whole list out again, so the layout waits
    // until the last one is in and lays them out together.
    const bool showRows = widget()->isVisible();
    m_rows->setEnabled(false);
    const auto enableLayout = qScopeGuard([this] { m_rows->setEnabled(true); });
    while (m_built < m_itemCount && (m_shrinkWrap || m_builtExtent < wanted)) {
        QWidget* row = m_itemBuilder(int(m_built));
        if (!row)
            row = new QWidget;
        m_rows->addWidget(row);
        if (showRows && !row->testAttribute(Qt::WA_WState_ExplicitShowHide))
            row->show();
        m_builtExtent += extentOf(*row);
        ++m_built;
    }
}

int LazyList::extentOf(const QWidget& row) const
{
    if (m_direction == Axis::Horizontal)
        return layoutSizeOf(row).width();
    return row.hasHeightForWidth() ? row.heightForWidth(viewport()->width()) : layoutSizeOf(row).height();
}
