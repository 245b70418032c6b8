#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <compare>
#include <functional>

// Items in their order, each with the key of its group, as the rows of a
// list: a header row before the first item of every run of items whose keys
// are the same group. Items come in at either end, as a chat pages older
// messages in at its top and takes new ones at its bottom.
class GroupedRows final {
public:
    // Whether two keys are the same group (equivalent), or which comes first.
    using KeyOrder = std::function<std::weak_ordering(const QString&, const QString&)>;

    struct Row {
        bool header = false;
        // The item; for a header, the first item of its group.
        qsizetype item = 0;

        friend bool operator==(const Row&, const Row&) = default;
    };

    // How the rows at the start changed: `inserted` new rows took the place
    // of the first `replaced` ones.
    struct StartChange {
        qsizetype inserted = 0;
        qsizetype replaced = 0;

        friend bool operator==(const StartChange&, const StartChange&) = default;
    };

    explicit GroupedRows(KeyOrder order);

    // Items before the first ones (their indexes come first, the others move
    // on by their number). When the last of them belongs to the group of the
    // first item so far, that group's header moves up to them.
    StartChange prepend(const QStringList& keys);
    // Items after the last ones; the number of rows added.
    qsizetype append(const QStringList& keys);

    [[nodiscard]] qsizetype rowCount() const { return m_rows.size(); }
    [[nodiscard]] const Row& row(qsizetype index) const { return m_rows.at(index); }
    [[nodiscard]] qsizetype itemCount() const { return m_keys.size(); }
    [[nodiscard]] const QString& keyOf(qsizetype item) const { return m_keys.at(item); }

private:
    [[nodiscard]] bool sameGroup(const QString& first, const QString& second) const;

    KeyOrder m_order;
    QStringList m_keys;
    QList<Row> m_rows;
};
