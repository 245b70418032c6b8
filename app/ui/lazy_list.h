#pragma once

#include "app/config/style/axis.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class QColor;
class QScrollBar;
class RowStackLayout;

// A scrolling list of `itemCount` rows that makes each row only when it
// comes near the visible part (within kCacheExtent past either end) and
// drops it again once it is further away, remembering its length so the
// scroll range stays as it was; scrolled back to, the row is made anew by
// the builder. The row holding its window's focus is kept. Rows follow each
// other without spacing and the list adds no margins or background of its
// own. A shrink-wrapped list makes every row at once, keeps them and asks for
// the size of all of them instead of filling the space it is given.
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
    // Puts `count` new rows from the builder before the first ones, in place
    // of the first `replacedCount` rows, which the caller knows have changed
    // (a day header that now belongs further up): for a chat that pages its
    // older messages in at the top. The new rows are made and measured at
    // once, so the rows after them stay where they are on screen. Throws
    // std::invalid_argument for a negative count or more rows replaced than
    // the list has.
    void insertAtStart(qsizetype count, qsizetype replacedCount = 0);
    // Scrolls to the end of the last row, making the rows on the way.
    void scrollToEnd();
    // How many rows have been made so far, from the first on, whether or not
    // they are still held.
    [[nodiscard]] qsizetype builtCount() const { return m_built; }
    // Keeps every row once made, for rows that hold state the builder cannot
    // make again (pointers their owner keeps, a widget handed in once).
    void keepRows();
    // Drops the rows made so far and lists `itemCount` items from the
    // builder anew, making as many as reach the current scroll position.
    // The rows of the first `unchangedCount` items, which the caller knows
    // would be made the same again, stay as they are (with any state of
    // theirs). The old rows go on the next turn, as one of them may be
    // handling the event that asked for this. Throws std::invalid_argument
    // for a negative count. A paged list ending in a progress row replaces
    // that row by the next page's rows this way.
    void resetItems(qsizetype itemCount, qsizetype unchangedCount = 0);
    // Fills the list behind its rows (none by default). An opaque fill also
    // lets a scroll move the rows drawn instead of drawing them again.
    void setBackground(const QColor& color);
    // Rows that do not fill the list sit at its end, as the newest messages
    // of a short chat do.
    void alignRowsToEnd();
    [[nodiscard]] QSize sizeHint() const override;

protected:
    // Lets the list spring back when pulled past its ends.
    void enableBouncing();
    void resizeEvent(QResizeEvent* event) override;

private:
    // Holds the rows near the scroll position, making new ones up to
    // kCacheExtent past the end of the view.
    void buildNearRows();
    void holdNearRows();
    void measureHeldRows();
    // Holds the made rows from `first` up to `last`, dropping the others,
    // and makes new rows while they start before `to`.
    void holdRows(qsizetype first, qsizetype last, int to);
    // Puts `row` into the layout at `position`, shown when the list is.
    void placeRow(int position, QWidget* row);
    // Makes the row at `index` (a null one stands for an empty row).
    [[nodiscard]] QWidget* makeRow(qsizetype index) const;
    void dropRow(int position);
    void deleteDropped();
    // The index of the held row holding the keyboard focus, if any.
    [[nodiscard]] qsizetype focusedRow() const;
    [[nodiscard]] int extentOf(const QWidget& row) const;
    [[nodiscard]] int extentSum(qsizetype from, qsizetype to) const;
    [[nodiscard]] QScrollBar* alongBar() const;
    // Brings the scroll range up to the rows' lengths now rather than on the
    // next turn, so a scroll position set next is not clamped to the old one.
    void updateScrollRange();

    qsizetype m_itemCount;
    ItemBuilder m_itemBuilder;
    Axis m_direction;
    bool m_shrinkWrap;
    RowStackLayout* m_rows;
    bool m_keepRows;
    qsizetype m_built = 0;
    // The rows held by the layout: from m_first up to m_last.
    qsizetype m_first = 0;
    qsizetype m_last = 0;
    // The length along the list of each row made: as laid out for a held
    // row, as last laid out for a dropped one.
    QList<int> m_extents;
    bool m_building = false;
    // Rows dropped, to be deleted on the next turn.
    QList<QPointer<QWidget>> m_dropped;
};
