#include "app/ui/row_stack_layout.h"

#include <QWidget>

#include <algorithm>

RowStackLayout::RowStackLayout(Qt::Orientation orientation, QWidget* parent)
    : QLayout(parent), m_orientation(orientation)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

RowStackLayout::~RowStackLayout()
{
    qDeleteAll(m_items);
}

void RowStackLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

void RowStackLayout::insertWidget(int index, QWidget* widget)
{
    addWidget(widget);
    m_items.move(m_items.size() - 1, index);
}

int RowStackLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* RowStackLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* RowStackLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

QSize RowStackLayout::sizeHint() const
{
    if (!m_sizeHint) {
        const bool vertical = m_orientation == Qt::Vertical;
        int along = 0;
        int across = 0;
        for (const QLayoutItem* item : m_items) {
            if (item->isEmpty())
                continue;
            const QSize hint = item->sizeHint();
            along += vertical ? hint.height() : hint.width();
            across = std::max(across, vertical ? hint.width() : hint.height());
        }
        along += m_gapBefore + m_gapAfter;
        m_sizeHint = vertical ? QSize(across, along) : QSize(along, across);
    }
    return *m_sizeHint;
}

QSize RowStackLayout::minimumSize() const
{
    // Rows are never squeezed below what they ask for: along a horizontal
    // layout the minimum is their whole length, and a vertical one gives its
    // length by its height for a width.
    if (!m_minimumSize) {
        const bool vertical = m_orientation == Qt::Vertical;
        int across = 0;
        for (const QLayoutItem* item : m_items) {
            if (!item->isEmpty()) {
                const QSize minimum = item->minimumSize();
                across = std::max(across, vertical ? minimum.width() : minimum.height());
            }
        }
        m_minimumSize = vertical ? QSize(across, 0) : QSize(sizeHint().width(), across);
    }
    return *m_minimumSize;
}

Qt::Orientations RowStackLayout::expandingDirections() const
{
    return {};
}

bool RowStackLayout::hasHeightForWidth() const
{
    return m_orientation == Qt::Vertical;
}

int RowStackLayout::heightForWidth(int width) const
{
    return m_orientation == Qt::Vertical ? totalLength(width) : -1;
}

void RowStackLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const bool vertical = m_orientation == Qt::Vertical;
    const int across = vertical ? rect.width() : rect.height();
    const int slack = std::max((vertical ? rect.height() : rect.width()) - totalLength(across), 0);
    int position = (vertical ? rect.top() : rect.left()) + m_gapBefore + (m_alignedToEnd ? slack : 0);
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const int length = m_lengths.at(index);
        if (length < 0)
            continue;
        const QRect box =
            vertical ? QRect(rect.left(), position, across, length) : QRect(position, rect.top(), length, across);
        QLayoutItem* item = m_items.at(index);
        // Most passes move only the rows after a change; leaving the others
        // alone also keeps their painting caches.
        if (const QWidget* row = item->widget(); !row || row->geometry() != box)
            item->setGeometry(box);
        position += length;
    }
}

void RowStackLayout::invalidate()
{
    m_sizeHint.reset();
    m_minimumSize.reset();
    m_lengthAcross = -1;
    QLayout::invalidate();
}

void RowStackLayout::setAlignedToEnd(bool alignedToEnd)
{
    m_alignedToEnd = alignedToEnd;
    invalidate();
}

void RowStackLayout::setGaps(int before, int after)
{
    if (before == m_gapBefore && after == m_gapAfter)
        return;
    m_gapBefore = before;
    m_gapAfter = after;
    invalidate();
}

int RowStackLayout::lengthAt(int index, int across) const
{
    (void)totalLength(across);
    return std::max(m_lengths.at(index), 0);
}

int RowStackLayout::lengthOf(const QLayoutItem& item, int across) const
{
    if (m_orientation == Qt::Horizontal)
        return item.sizeHint().width();
    return item.hasHeightForWidth() ? item.heightForWidth(across) : item.sizeHint().height();
}

int RowStackLayout::totalLength(int across) const
{
    if (across != m_lengthAcross) {
        m_lengths.resize(m_items.size());
        m_length = m_gapBefore + m_gapAfter;
        for (qsizetype index = 0; index < m_items.size(); ++index) {
            const QLayoutItem& item = *m_items.at(index);
            const int length = item.isEmpty() ? -1 : lengthOf(item, across);
            m_lengths[index] = length;
            m_length += std::max(length, 0);
        }
        m_lengthAcross = across;
    }
    return m_length;
}
