#pragma once

#include "app/config/records/bottom_nav_item.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

#include <functional>

class QVariantAnimation;

// One client's bottom bar: a white bar whose top edge is a shallow arc with
// a thin pink-to-red line, and round badges that fill and grow a little for
// the selected item. The widget reaches 40 above the white bar, where the
// arc rises; the bar itself is 72 high plus the window's bottom inset, and
// the item row ends that inset above its bottom.
class OrlenbyBottomNavBar final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        int selectedIndex = 0;
        std::function<void(int index)> onTap;
        QList<BottomNavItem> items;
        // The system's bottom safe area; a desktop window has none.
        double bottomInset = 0;
    };

    explicit OrlenbyBottomNavBar(Properties properties, QWidget* parent = nullptr);
    ~OrlenbyBottomNavBar() override;
    Q_DISABLE_COPY_MOVE(OrlenbyBottomNavBar)

    [[nodiscard]] int selectedIndex() const { return m_properties.selectedIndex; }
    void setSelectedIndex(int index);

    // The white bar's height: 72 plus the bottom inset.
    [[nodiscard]] static double barHeight(double bottomInset);
    // The widget's height: the bar and the 40 above it the arc layer starts
    // at.
    [[nodiscard]] static double totalHeight(double bottomInset);
    // Item `index` of `count` in a bar `width` wide, in widget coordinates:
    // 72 wide, spaced evenly, 88 high, ending `bottomInset` above the bottom.
    [[nodiscard]] static QRectF itemRect(int index, int count, double width, double bottomInset);
    // The arc painter's fill and line on a layer `width` by `height`.
    [[nodiscard]] static QPainterPath arcFill(double width, double height);
    [[nodiscard]] static QPainterPath arcLine(double width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintItem(QPainter& painter, int index, double selection);

    Properties m_properties;
    // How selected each item looks now, 0 to 1, animated over 400 ms.
    QList<double> m_selection;
    QList<QVariantAnimation*> m_animations;
};
