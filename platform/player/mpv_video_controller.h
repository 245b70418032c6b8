#pragma once

#include "platform/player/player_options.h"
#include "platform/player/video_controller.h"

#include <QPointer>

#include <memory>

namespace player {

class Player;
class VideoPicture;

// A video controller on one libmpv player of its own (player.h), with the
// player's safe defaults: http or https media (plain http only to this
// machine) or a file of the download folder, no scripts or downloader
// helpers, TLS certificates verified, and the source's headers on every
// request of its stream. The media opens paused. An audio-only source
// plays without video output.
class MpvVideoController final : public VideoController {
public:
    explicit MpvVideoController(VideoSource source);
    ~MpvVideoController() override;

    void play() override;
    void pause() override;
    void seekTo(double seconds) override;
    void setVolume(double volume) override;
    void setPlaybackSpeed(double speed) override;
    void release() override;
    [[nodiscard]] QWidget* makeView(QWidget* parent) override;

    // The player; nullptr once released or when it could not be made.
    [[nodiscard]] Player* player() const { return m_player.get(); }

protected:
    void startInitialize() override;

private:
    // None for audio alone, else the process's choice.
    [[nodiscard]] VideoOutput videoOutput() const;
    void attachAndLoad();
    void fail(const QString& reason);
    void refresh();

    std::unique_ptr<Player> m_player;
    // Owned by its parent widget; the media loads into it once it renders.
    QPointer<VideoPicture> m_picture;
    bool m_madePicture = false;
    bool m_loaded = false;
};

} // namespace player
