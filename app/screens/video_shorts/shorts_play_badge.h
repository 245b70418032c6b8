#pragma once

#include <QWidget>

#include <memory>

namespace tk {
class Animation;
class Timer;
} // namespace tk

// The round badge a tap on a short flashes: the pause symbol after playback
// resumed, the play symbol after it paused. It grows in with an elastic curve
// and fades over 600 ms, stays 600 ms, fades out the same way and hides.
class ShortsPlayBadge final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 80;

    explicit ShortsPlayBadge(QWidget* parent = nullptr);
    ~ShortsPlayBadge() override;
    Q_DISABLE_COPY_MOVE(ShortsPlayBadge)

    // Runs the badge once more from the start, showing the pause symbol when
    // `playing`, else the play symbol.
    void flash(bool playing);
    [[nodiscard]] bool showsPause() const { return m_showsPause; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void run(bool forward);

    bool m_showsPause = true;
    double m_opacity = 0.0;
    double m_scale = 0.7;
    std::unique_ptr<tk::Animation> m_animation;
    std::unique_ptr<tk::Timer> m_hold;
};
