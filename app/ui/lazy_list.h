#pragma once

#include "app/config/style/axis.h"

#include <QScrollArea>

#include <functional>

class RowStackLayout;

// A scrolling list of `itemCount` rows that makes each row only when it
// comes near the visible part (within kCacheExtent past its end) and keeps
// it from then on. Rows follow each other without spacing and the list adds
// no margins or background of its own. A shrink-wrapped list makes every row
// at once and asks for the size of all of them instead of filling the space
// it is given.
class LazyList : public QScrollArea {
    Q_OBJECT

public:
    // Makes the new parentless row for an index; the list takes it over. A
    // null row stands for an empty one.
    using ItemBuilder = std::function<QWidget*(int index)>;

    static constexpr int kCacheExtent = 250;

    // Throws std::invalid_argument for a negative count or an empty builder.
    LazyList(qsizetype itemCount, ItemBuilder itemBuilder, Axis direction, bool shrinkWrap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LazyList)

    [[nodiscard]] qsizetype itemCount() const { return m_itemCount; }
    // Lets a paged list grow by the rows of a further page, keeping the rows
    // made and the scroll position. Throws std::invalid_argument for a count
    // below the current one.
    void growTo(qsizetype itemCount);
    // How many rows have been made so far, from the first on.
    [[nodiscard]] qsizetype builtCount() const { return m_built; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    // Lets the list spring back when pulled past its ends.
    void enableBouncing();
    // Drops the rows made so far and lists `itemCount` items from the
    // builder anew, making as many as reach the current scroll position.
    // The old rows go on the next turn, as one of them may be handling the
    // event that asked for this. Throws std::invalid_argument for a negative
    // count.
    void resetItems(qsizetype itemCount);
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildNearRows();
    [[nodiscard]] int extentOf(const QWidget& row) const;

    qsizetype m_itemCount;
    ItemBuilder m_itemBuilder;
    Axis m_direction;
    bool m_shrinkWrap;
    RowStackLayout* m_rows;
    qsizetype m_built = 0;
    // The rows' combined length along the list, as they asked for it.
    int m_builtExtent = 0;
};
