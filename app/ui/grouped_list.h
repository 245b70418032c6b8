#pragma once

#include "app/ui/grouped_rows.h"
#include "app/ui/lazy_list.h"

#include <functional>

// A vertical LazyList of items under header rows, one header per group of
// items with the same key (GroupedRows), oldest first: the list of a chat,
// whose day headers stand above each day's first message. Older items page
// in at the top without moving what is on screen; new ones go on at the
// bottom.
class GroupedList final : public LazyList {
    Q_OBJECT

public:
    // The new parentless row of an item, by its index in the caller's list.
    using ItemBuilder = std::function<QWidget*(qsizetype item)>;
    // The new parentless header of a group.
    using HeaderBuilder = std::function<QWidget*(const QString& key)>;

    // Throws std::invalid_argument for an empty order or builder.
    GroupedList(const QStringList& keys, GroupedRows::KeyOrder order, ItemBuilder itemBuilder,
                HeaderBuilder headerBuilder, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(GroupedList)

    [[nodiscard]] const GroupedRows& rows() const { return m_rows; }
    // Items before the first ones, whose indexes come first from now on;
    // the rows on screen stay where they are.
    void prependItems(const QStringList& keys);
    // Items after the last ones.
    void appendItems(const QStringList& keys);

private:
    [[nodiscard]] QWidget* buildRow(qsizetype index) const;

    GroupedRows m_rows;
    ItemBuilder m_itemBuilder;
    HeaderBuilder m_headerBuilder;
};
