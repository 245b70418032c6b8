#pragma once

#include <QFrame>

#include <functional>

// A card whose whole area is one tap target: a press and release inside it
// runs `onTap` (guarded, so a failure is reported and the app goes on).
class TappableCard : public QFrame {
    Q_OBJECT

public:
    explicit TappableCard(std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TappableCard)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onTap;
    bool m_pressed = false;
};
