#pragma once

#include "app/ui/observable_value.h"

#include <QList>
#include <QWidget>

class QPushButton;

// The subjective test's tab row: "Download Assignment", "Upload Assignment"
// and "View Result", rounded, side by side and scrolling sideways. The
// selected tab is filled with the primary colour, the others with the
// secondary one; a tap selects its tab in the screen's shared selection.
class VerticalTabBar final : public QWidget {
    Q_OBJECT

public:
    explicit VerticalTabBar(ObservableValue<int>& selection, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(VerticalTabBar)

    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }

private:
    void select(int index);
    void paintTabs();

    ObservableValue<int>& m_selection;
    int m_selectedIndex = 0;
    QList<QPushButton*> m_tabs;
};
