#pragma once

#include "app/models/live/live_video_player_model.h"
#include "app/screens/players/live_players/live_player_parts.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>

#include <memory>

// The standard player of a live class that streams from the platform: the
// video with its controls (live ones when the class is not rewindable),
// watermark and full-screen poll and chat, the preview bar, the live badge,
// the hand raise, the title and the class's chat. Without a stored remote
// configuration it shows only the spinner. While it is open the student is
// listed as a viewer of the class; the video player is made when the page is
// built and released when the screen closes.
class LiveVideoPlayerScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit LiveVideoPlayerScreen(LiveVideoPlayerModel model, QWidget* parent = nullptr);
    ~LiveVideoPlayerScreen() override;
    Q_DISABLE_COPY_MOVE(LiveVideoPlayerScreen)

    [[nodiscard]] const LiveVideoPlayerModel& model() const { return m_model; }
    // The class has a live id, which keys its chat.
    [[nodiscard]] bool enableChat() const { return !live_player::liveIdOf(m_model).isEmpty(); }

    // The link the player plays: a platform live link ("liveclasses",
    // "browserliveplay" or "liveclasslowdelay") without its query, any other
    // link as it is.
    [[nodiscard]] static QString playableLink(const QString& url);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    LiveVideoPlayerModel m_model;
    bool m_hasConfiguration;
    live_player::ViewerEntry m_viewer;
    QPointer<QWidget> m_panel;
};
