#pragma once

#include <QWidget>

// A tap area that pops the nearest navigator's current page once. On the
// navigator's only page a tap does nothing: popping it would leave the window
// without any page.
class PopOnTap : public QWidget {
    Q_OBJECT

public:
    explicit PopOnTap(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PopOnTap)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
