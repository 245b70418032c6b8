#include "app/ui/centred_wrap.h"

#include <QEvent>

#include <algorithm>

CentredWrap::CentredWrap(int spacing, QWidget* parent) : QWidget(parent), m_spacing(spacing)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CentredWrap::add(QWidget* child)
{
    child->setParent(this);
    m_items.append(child);
    child->show();
    updateGeometry();
}

namespace {

// A child's size: its hint, never below its minimum.
QSize wrappedSize(const QWidget* child)
{
    return child->sizeHint().expandedTo(child->minimumSize());
}

} // namespace

int CentredWrap::arrange(int width, bool place) const
{
    int top = 0;
    qsizetype first = 0;
    while (first < m_items.size()) {
        // As many children as fit in the row, one at least.
        int rowWidth = wrappedSize(m_items.at(first)).width();
        int rowHeight = wrappedSize(m_items.at(first)).height();
        qsizetype end = first + 1;
        while (end < m_items.size()) {
            const QSize hint = wrappedSize(m_items.at(end));
            if (rowWidth + m_spacing + hint.width() > width)
                break;
            rowWidth += m_spacing + hint.width();
            rowHeight = std::max(rowHeight, hint.height());
            ++end;
        }
        if (place) {
            int left = std::max(0, (width - rowWidth) / 2);
            for (qsizetype index = first; index < end; ++index) {
                const QSize hint = wrappedSize(m_items.at(index));
                m_items.at(index)->setGeometry(left, top, hint.width(), rowHeight);
                left += hint.width() + m_spacing;
            }
        }
        top += rowHeight + m_spacing;
        first = end;
    }
    return std::max(0, top - m_spacing);
}

int CentredWrap::heightForWidth(int width) const
{
    return arrange(width, false);
}

QSize CentredWrap::sizeHint() const
{
    int width = 0;
    for (const QWidget* item : m_items)
        width += wrappedSize(item).width() + m_spacing;
    width = std::max(0, width - m_spacing);
    return {width, heightForWidth(width)};
}

QSize CentredWrap::minimumSizeHint() const
{
    int width = 0;
    for (const QWidget* item : m_items)
        width = std::max(width, wrappedSize(item).width());
    return {width, 0};
}

bool CentredWrap::event(QEvent* event)
{
    // A child whose size changed (its font set once it is shown, its text
    // wrapping anew) asks its parent to lay out again.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        (void)arrange(width(), true);
    }
    return QWidget::event(event);
}

void CentredWrap::resizeEvent(QResizeEvent*)
{
    (void)arrange(width(), true);
}
