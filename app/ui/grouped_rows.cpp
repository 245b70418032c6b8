/*
 * Keeps the item keys and the rows made from them in step as items join at either end. Only
 * neighbouring keys are compared, so keys A, B, A give three headers, not two.
 */
#include "app/ui/grouped_rows.h"

#include <stdexcept>

GroupedRows::GroupedRows(KeyOrder order) : m_order(std::move(order))
{
    if (!m_order)
        throw std::invalid_argument("GroupedRows: no key order");
}

bool GroupedRows::sameGroup(const QString& first, const QString& second) const
{
    return m_order(first, second) == std::weak_ordering::equivalent;
}

GroupedRows::StartChange GroupedRows::prepend(const QStringList& keys)
{
    // Besides saving work, this guards keys.last() below, which needs an item.
    if (keys.isEmpty())
        return {};
    QList<Row> rows;
    for (qsizetype item = 0; item < keys.size(); ++item) {
        if (item == 0 || !sameGroup(keys.at(item - 1), keys.at(item)))
            rows.append({true, item});
        rows.append({false, item});
    }
    // The old first row is the header of the first group, which now starts
    // with the new items.
    const qsizetype replaced = !m_keys.isEmpty() && sameGroup(keys.last(), m_keys.first()) ? 1 : 0;
    const qsizetype inserted = rows.size();
    // The old rows follow with their items moved on, less a header that was replaced. With B, B
    // held, prepending A, B makes four new rows and replaces one: header 0, item 0, header 1, item
    // 1, then the old items as 2 and 3.
    for (qsizetype index = replaced; index < m_rows.size(); ++index)
        rows.append({m_rows.at(index).header, m_rows.at(index).item + keys.size()});
    m_rows = std::move(rows);
    m_keys = keys + m_keys;
    return {inserted, replaced};
}

qsizetype GroupedRows::append(const QStringList& keys)
{
    const qsizetype before = m_rows.size();
    for (const QString& key : keys) {
        // m_keys.size() is the index the new item is about to get, so the key is appended only
        // after its rows.
        if (m_keys.isEmpty() || !sameGroup(m_keys.last(), key))
            m_rows.append({true, m_keys.size()});
        m_rows.append({false, m_keys.size()});
        m_keys.append(key);
    }
    return m_rows.size() - before;
}
