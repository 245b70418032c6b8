#pragma once

#include "app/models/live/live_video_player_model.h"
#include "app/screens/players/zel_recorded_player.h"
#include "toolkit/media/screen_type.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QUrl>

class AspectRatioBox;
class LiveWebPlayerFrame;

// A live class whose stream is a timeshift stream, played by the outside
// embed player's page: the page, with the stream address as its "url"
// parameter, in an in-app web view with the media Referer. Under the common
// app bar the player, the "Live" badge, the title with the hand-raise
// request control and the docked live chat; in full screen (which a
// landscape window starts) the player alone on black with the chat over it.
// The student is listed as a viewer while the screen is open.
class NewLivePlayer final : public tk::Screen {
    Q_OBJECT

public:
    using ScreenClass = ZelRecordedPlayer::ScreenClass;

    // `embedPage` + "?url=" + the stream address as one URI component +
    // "&disable_ios=1".
    [[nodiscard]] static QUrl pageAddress(const QString& embedPage, const QString& stream);
    // 2:1 on a phone in full screen, else 16:9.
    [[nodiscard]] static double playerAspectRatio(ScreenClass screenClass, bool fullScreen);

    explicit NewLivePlayer(LiveVideoPlayerModel live, QWidget* parent = nullptr);
    ~NewLivePlayer() override;
    Q_DISABLE_COPY_MOVE(NewLivePlayer)

    // The QWebEngineView; null until the screen is shown, and for a stream
    // address that is no web address.
    [[nodiscard]] QWidget* webView() const;
    [[nodiscard]] bool isLoading() const;
    [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QWidget* player();
    void layOut();
    void exitFullScreen();

    LiveVideoPlayerModel m_live;
    QString m_liveId;
    bool m_enableChat = false;
    bool m_fullScreen = false;
    QPointer<QWidget> m_body;
    QPointer<AspectRatioBox> m_playerBox;
    QPointer<LiveWebPlayerFrame> m_frame;
    QPointer<QWidget> m_chatOverlay;
    QPointer<QWidget> m_chatPanel;
    QPointer<QWidget> m_previewTimer;
};
