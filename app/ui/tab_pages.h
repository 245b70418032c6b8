#pragma once

#include <QStackedWidget>

// The pages of a tabbed screen, one shown at a time: the tab controller its
// tab bar binds to. A sideways swipe (a touchpad's or a tilting wheel's
// horizontal scroll) that no page takes for itself moves to the neighbouring
// page, once per gesture.
class TabPages final : public QStackedWidget {
    Q_OBJECT

public:
    explicit TabPages(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TabPages)

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // Horizontal scroll gathered in the current gesture, in eighths of a
    // degree as wheel events count.
    int m_swipe = 0;
    // Set once the current gesture has turned a page.
    bool m_turned = false;
};
