#pragma once

#include <QScrollBar>

// The scroll bar of the app's lists: a flat grey thumb, no groove or
// arrows drawn. Lists repaint it with every frame, and the platform style's
// shaded groove is filled on worker threads that a frame then waits for.
class ListScrollBar final : public QScrollBar {
public:
    explicit ListScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ListScrollBar)

protected:
    void paintEvent(QPaintEvent* event) override;
};
