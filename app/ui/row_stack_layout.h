#pragma once

#include <QLayout>
#include <QList>

#include <optional>

// Rows laid one after another along an axis without spacing, each as long
// as it asks for and as wide as the layout across. A box layout asks every
// row's own layout for its minimum height at each pass, which for a list of
// thousands of composite rows is most of what a pass costs; this layout
// asks rows only for their cached size hint or height for a width, and sums
// them once per change, so a pass over a long list stays cheap. A list that
// holds only some of its rows leaves room for the others before and after
// them (its gaps).
class RowStackLayout final : public QLayout {
public:
    RowStackLayout(Qt::Orientation orientation, QWidget* parent);
    ~RowStackLayout() override;
    Q_DISABLE_COPY_MOVE(RowStackLayout)

    void addItem(QLayoutItem* item) override;
    // Places `widget` as the row at `index` (0 to count()).
    void insertWidget(int index, QWidget* widget);
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    [[nodiscard]] QLayoutItem* takeAt(int index) override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

    // The length left empty before the first row and after the last one.
    void setGaps(int before, int after);
    // Rows that do not fill the layout sit at its end instead of its start.
    void setAlignedToEnd(bool alignedToEnd);
    // The length along the layout the row at `index` takes when it is
    // `across` wide (or high, for a horizontal layout); 0 for a hidden row.
    [[nodiscard]] int lengthAt(int index, int across) const;

private:
    // The length along the layout `item` gets when it is `across` wide (or
    // high, for a horizontal layout).
    [[nodiscard]] int lengthOf(const QLayoutItem& item, int across) const;
    // Measures the rows at `across` unless they were measured there since the last change.
    [[nodiscard]] int totalLength(int across) const;

    Qt::Orientation m_orientation;
    QList<QLayoutItem*> m_items;
    // Sums kept until a row or the layout changes.
    mutable std::optional<QSize> m_sizeHint;
    mutable std::optional<QSize> m_minimumSize;
    // Each row's length at `m_lengthAcross` (-1 for a hidden row) and their sum.
    mutable int m_lengthAcross = -1;
    mutable QList<int> m_lengths;
    mutable int m_length = 0;
    bool m_alignedToEnd = false;
    int m_gapBefore = 0;
    int m_gapAfter = 0;
};
