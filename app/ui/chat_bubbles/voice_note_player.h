#pragma once

#include "app/config/style/material_icon.h"
#include "app/ui/tappable_card.h"
#include "toolkit/bloc/subscription.h"

#include <QString>

#include <memory>

class QLabel;

namespace player {
class VideoController;
struct VideoPlayerValue;
} // namespace player

// A voice note's player in a chat bubble: a play, pause or replay button
// and the time left, white on a dark pill. Its controller, audio only, is
// made with the player and released when it goes; the media opens at the
// first tap. Until the note's real length is known the time counts down
// from `nominalSeconds`. A note that cannot play shows a close mark and the
// player's reason.
class VoiceNotePlayer final : public TappableCard {
    Q_OBJECT

public:
    VoiceNotePlayer(const QString& audioUrl, double nominalSeconds, QWidget* parent = nullptr);
    ~VoiceNotePlayer() override;
    Q_DISABLE_COPY_MOVE(VoiceNotePlayer)

    // Null when no controller could be made.
    [[nodiscard]] player::VideoController* controller() const { return m_controller.get(); }
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] QString errorText() const;
    // The button's glyph now: play, pause, replay or a close mark.
    [[nodiscard]] MaterialIcon buttonIcon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showValue(const player::VideoPlayerValue& value);
    void tap();

    double m_nominalSeconds;
    std::unique_ptr<player::VideoController> m_controller;
    tk::Subscription m_subscription;
    MaterialIcon m_icon;
    QLabel* m_time;
    QLabel* m_error;
};
