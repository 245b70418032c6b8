#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QSlider;
class QToolButton;

namespace tk {
class Timer;
}

namespace player {

class Player;

// The player view's bottom bar: play/pause, the position with a slider to
// seek, the duration, and room for more items after them.
class PlayerControlBar final : public QWidget {
    Q_OBJECT

public:
    explicit PlayerControlBar(QWidget* parent);
    ~PlayerControlBar() override;
    Q_DISABLE_COPY_MOVE(PlayerControlBar)

    // The player the bar shows and drives; nullptr shows an idle bar.
    void setPlayer(Player* player);
    // Appends `item` after the bar's own controls.
    void addTrailingItem(QWidget* item);

    // A button in the bar's style showing one Material icon glyph.
    [[nodiscard]] static QToolButton* makeButton(char32_t glyph, QWidget* parent);

private:
    void refresh();

    Player* m_player = nullptr;
    QToolButton* m_playPause;
    QLabel* m_position;
    QSlider* m_slider;
    QLabel* m_duration;
    std::unique_ptr<tk::Timer> m_refreshTimer;
};

} // namespace player
