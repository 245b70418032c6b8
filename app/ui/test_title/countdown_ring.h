#pragma once

#include <QWidget>

#include <functional>

// The timer bar's ring: a thin black circle on white whose arc shows the
// part of the time that is left. With a tap handler it carries a pause icon
// while the countdown runs and a play icon while it is paused.
class CountdownRing final : public QWidget {
public:
    static constexpr int kSide = 40;

    explicit CountdownRing(std::function<void()> onTap = {}, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CountdownRing)

    // `fraction` from 0 to 1; values outside are clamped.
    void show(double fraction, bool running);
    [[nodiscard]] double fraction() const { return m_fraction; }
    [[nodiscard]] bool hasIcon() const { return static_cast<bool>(m_onTap); }
    [[nodiscard]] bool showsPause() const { return m_running; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onTap;
    double m_fraction = 1;
    bool m_running = true;
};
