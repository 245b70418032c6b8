#pragma once

#include "app/models/live/live_video_player_model.h"
#include "app/screens/players/live_players/live_player_parts.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QSize>

class QStackedLayout;

// The player of a rewindable live class: the stream as given, in the native
// AV player with its own controls, the preview bar, and under it the live
// badge, the hand raise, the title and the class's chat; in full screen a
// black page with the player alone, its overlays the quick poll and the chat.
// Without a stored remote configuration it shows only the spinner. While it
// is open the student is listed as a viewer of the class.
class LiveRewindVideoPlayerScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit LiveRewindVideoPlayerScreen(LiveVideoPlayerModel model, QWidget* parent = nullptr);
    ~LiveRewindVideoPlayerScreen() override;
    Q_DISABLE_COPY_MOVE(LiveRewindVideoPlayerScreen)

    [[nodiscard]] const LiveVideoPlayerModel& model() const { return m_model; }
    [[nodiscard]] bool enableChat() const { return !live_player::liveIdOf(m_model).isEmpty(); }
    [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }

    // The 16:9 box in `available`: the whole width, unless its height would
    // exceed the space, then the whole height.
    [[nodiscard]] static QSize fittedPlayerSize(QSize available);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void setFullScreen(bool fullScreen);

    LiveVideoPlayerModel m_model;
    bool m_hasConfiguration;
    live_player::ViewerEntry m_viewer;
    bool m_fullScreen = false;
    // The player's box moves between the two pages.
    QPointer<QWidget> m_playerBox;
    QPointer<QWidget> m_normalHolder;
    QPointer<QWidget> m_fullScreenHolder;
    QStackedLayout* m_pages = nullptr;
};
