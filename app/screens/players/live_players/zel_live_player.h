#pragma once

#include "app/models/live/live_video_player_model.h"
#include "app/screens/players/zel_recorded_player.h"
#include "app/web/web_library.h"
#include "toolkit/media/screen_type.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>

#include <memory>
#include <optional>

class AspectRatioBox;
class LiveWebPlayerFrame;
class QToolButton;
namespace tk {
class Timer;
}

// A live class played by the platform's hosted player page: the class's
// access cookie put into the pages' cookie store, then the page (the hosted
// address followed by the player token) in an in-app web view with the
// media Referer, requested once per screen. Under it the "Live" badge, the
// title with the hand-raise controls and the docked live chat; in landscape
// mode the player alone, with the quick poll and the chat over it. A tap on
// the player shows the full-screen button for five seconds. The student is
// listed as a viewer while the screen is open.
class ZelLivePlayer final : public tk::Screen {
    Q_OBJECT

public:
    // The recorded hosted player's classes: phone, tablet, desktop.
    using ScreenClass = ZelRecordedPlayer::ScreenClass;

    // The page: the hosted address and the token joined as they are, the
    // form the platform's player reads.
    [[nodiscard]] static QUrl pageAddress(const LiveVideoPlayerModel& live);
    // `options` with the class's cookie for the host and path of the hosted
    // address; without a cookie name, value or address, none.
    [[nodiscard]] static PlayerPageOptions withCookie(PlayerPageOptions options, const LiveVideoPlayerModel& live);
    // On a tablet the flag or a landscape window; elsewhere the flag.
    [[nodiscard]] static bool isLandscapeMode(ScreenClass screenClass, tk::Orientation orientation, bool fullScreen);
    // 2:1 in full screen except on a tablet, else 16:9.
    [[nodiscard]] static double playerAspectRatio(ScreenClass screenClass, bool fullScreen);

    explicit ZelLivePlayer(LiveVideoPlayerModel live, QWidget* parent = nullptr);
    ~ZelLivePlayer() override;
    Q_DISABLE_COPY_MOVE(ZelLivePlayer)

    // The QWebEngineView; null until the screen is shown, and for an
    // address that is no web address.
    [[nodiscard]] QWidget* webView() const;
    [[nodiscard]] bool isLoading() const;
    [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }
    [[nodiscard]] bool controlsShown() const { return m_controlsShown; }
    [[nodiscard]] bool inLandscapeMode() const;

    // A tap on the player: the full-screen button shows for five seconds.
    void handleVideoControlsVisibility();
    // The full-screen button's tap.
    void toggleFullScreen();

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QWidget* player();
    [[nodiscard]] ScreenClass screenClass() const;
    void enterFullScreen();
    [[nodiscard]] bool keepsFullScreen(ScreenClass screenClass, tk::Orientation orientation) const;
    void exitFullScreen();
    // The overlays, orientations and window state full screen took, given back.
    void giveBackFullScreen();
    void setControlsShown(bool shown);
    // The layout pass: the flag after a turn, then what each layout shows.
    void layOut();
    void placeOverlays(bool landscapeMode);

    LiveVideoPlayerModel m_live;
    QString m_liveId;
    bool m_enableChat = false;
    bool m_fullScreen = false;
    bool m_controlsShown = false;
    // The button put the window into full screen.
    bool m_windowFullScreen = false;
    // What the last layout measured.
    std::optional<tk::Orientation> m_orientation;
    ScreenClass m_screenClass = ScreenClass::phone;
    std::unique_ptr<tk::Timer> m_controlsTimer;
    QPointer<QWidget> m_appBar;
    QPointer<QWidget> m_body;
    QPointer<AspectRatioBox> m_playerBox;
    QPointer<LiveWebPlayerFrame> m_frame;
    QPointer<QWidget> m_tapLayer;
    QPointer<QWidget> m_corner;
    QPointer<QToolButton> m_fullScreenButton;
    QPointer<QWidget> m_pollOverlay;
    QPointer<QWidget> m_chatOverlay;
    QPointer<QWidget> m_chatPanel;
    QPointer<QWidget> m_previewTimer;
};
