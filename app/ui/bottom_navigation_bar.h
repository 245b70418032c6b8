#pragma once

#include "app/config/records/bottom_nav_item.h"
#include "toolkit/color/color.h"

#include <QList>
#include <QWidget>

#include <functional>

class QToolButton;

// The standard bottom navigation bar: one button per item, icon over label,
// the selected one in `selectedColor`, the others in `unselectedColor`, on
// `backgroundColor`. A tap calls `onTap` with the item's index; the caller
// decides whether it becomes the selected one.
class BottomNavigationBar final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QList<BottomNavItem> items;
        int selectedIndex = 0;
        tk::Color selectedColor{0xFF000000};
        tk::Color unselectedColor{0xFF000000};
        tk::Color backgroundColor{0xFFFFFFFF};
        // Logical pixels.
        int iconSize = 20;
        std::function<void(int index)> onTap;
    };

    explicit BottomNavigationBar(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BottomNavigationBar)

    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    // The button of item `index`.
    [[nodiscard]] QToolButton* button(int index) const { return m_buttons.value(index); }

private:
    void paintSelection();

    Properties m_properties;
    QList<QToolButton*> m_buttons;
    int m_selectedIndex;
};
