#pragma once

#include "platform/player/media_resource.h"
#include "platform/player/player.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QToolButton;

namespace tk {
class Timer;
}

namespace player {

class PlayerControlBar;
class VideoSurface;

// A video view: the video surface, and over it the control overlay, a
// full-size layer holding the bottom control bar (with the 10-second seek
// buttons at its end) and the moving watermark. The view owns its player,
// which exists from setResource until reset.
class PlayerView final : public QWidget {
    Q_OBJECT

public:
    explicit PlayerView(QWidget* parent = nullptr);
    ~PlayerView() override;
    Q_DISABLE_COPY_MOVE(PlayerView)

    // The player; nullptr before a resource is set and after reset.
    [[nodiscard]] Player* player() const { return m_player.get(); }

    // Makes a player for `resource` and loads it at once. The reason when the
    // player cannot be made or refuses the resource; the view then has no player.
    std::optional<QString> setResource(const MediaResource& resource);
    // Seeks the player; without one the completion gets false at once.
    void seek(double seconds, Player::SeekCompletion completion);
    // Stops and releases the player; the view shows no video again.
    void reset();

    // The watermark: `text` on a faint label that jumps to a random place of
    // the control overlay every `delay` seconds, the first time `delay`
    // seconds from now. A label that does not fit yet is tried again at the
    // next interval.
    void setUpWatermark(const QString& text, double delay);
    void moveWatermarkRandomly(double delay);

    // The seek buttons' actions: 10 seconds back (never below the first
    // second) or forward (never past the end, once the end is known).
    void backwardButtonTapped();
    void forwardButtonTapped();

    [[nodiscard]] QWidget* controlOverlay() const { return m_controlOverlay; }
    [[nodiscard]] QLabel* watermarkLabel() const { return m_watermarkLabel; }
    [[nodiscard]] QToolButton* backwardButton() const { return m_backwardButton; }
    [[nodiscard]] QToolButton* forwardButton() const { return m_forwardButton; }

Q_SIGNALS:
    // The first video frame of the current player has been drawn.
    void firstFrameShown();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupSeekingButtons();
    void stopWatermark();

    std::unique_ptr<VideoSurface> m_surface;
    std::unique_ptr<Player> m_player;
    QWidget* m_controlOverlay;
    PlayerControlBar* m_controlBar;
    QToolButton* m_backwardButton;
    QToolButton* m_forwardButton;
    QLabel* m_watermarkLabel;
    bool m_shouldMoveWatermark = true;
    std::unique_ptr<tk::Timer> m_watermarkTimer;
};

} // namespace player
