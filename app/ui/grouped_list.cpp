/*
 * Joins GroupedRows, which works out the header and item rows, to LazyList, which asks for their
 * widgets by row index. Each change goes to m_rows first and to the list after it, because
 * buildRow() reads m_rows.
 */
#include "app/ui/grouped_list.h"

#include <stdexcept>

GroupedList::GroupedList(const QStringList& keys, GroupedRows::KeyOrder order, ItemBuilder itemBuilder,
                         HeaderBuilder headerBuilder, QWidget* parent)
    // Empty at first: the builder reaches members made after the base.
    : LazyList(
          0, [this](int index) { return buildRow(index); }, Axis::Vertical, false, parent),
      m_rows(std::move(order)),
      m_itemBuilder(std::move(itemBuilder)),
      m_headerBuilder(std::move(headerBuilder))
{
    if (!m_itemBuilder || !m_headerBuilder)
        throw std::invalid_argument("GroupedList: no row builder");
    // Comes after the check, since growing the list may call the builders.
    appendItems(keys);
}

void GroupedList::prependItems(const QStringList& keys)
{
    const GroupedRows::StartChange change = m_rows.prepend(keys);
    insertAtStart(change.inserted, change.replaced);
}

void GroupedList::appendItems(const QStringList& keys)
{
    // The list counts rows, headers included: on an empty list the keys A, A, B grow it from 0 to
    // 5.
    growTo(itemCount() + m_rows.append(keys));
}

QWidget* GroupedList::buildRow(qsizetype index) const
{
    const GroupedRows::Row& row = m_rows.row(index);
    return row.header ? m_headerBuilder(m_rows.keyOf(row.item)) : m_itemBuilder(row.item);
}
