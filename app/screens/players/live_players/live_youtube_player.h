#pragma once

#include "app/models/live/live_video_player_model.h"
#include "app/screens/players/embedded_youtube_view.h"
#include "toolkit/json/json.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>
#include <QUrl>

class LiveChats;

// A live class streamed on the video platform: its embedded player (the
// platform's IFrame API on the bundled page) in a box at the top, the live
// badge, the title with the hand-raise control, and the live chat keyed by
// the video's id. A link without an id leaves the chat out. The viewer entry
// and the hand-raise control are kept under the class's live id, and left
// out while it is empty, as the live-class flow opens this player. Leaving
// silences the page at once and pauses the player before it goes.
class LiveYoutubePlayer final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        LiveVideoPlayerModel model;
        // Where the page gets the IFrame API and the origin it is shown
        // under: the settings unless given.
        QUrl apiScript;
        QUrl origin;
    };

    // The player's parameters: start by itself, captions on in English, no
    // thumbnail cover, high definition, from the stream's start, controls
    // hidden 3 s after the last touch (the page's own rule).
    [[nodiscard]] static tk::Json playerVars(const QUrl& origin);

    explicit LiveYoutubePlayer(Properties properties, QWidget* parent = nullptr);
    ~LiveYoutubePlayer() override;
    Q_DISABLE_COPY_MOVE(LiveYoutubePlayer)

    [[nodiscard]] const QString& youtubeVideoId() const { return m_youtubeVideoId; }
    [[nodiscard]] bool enableChat() const { return !m_youtubeVideoId.isEmpty(); }
    // The QWebEngineView; null before the page is built.
    [[nodiscard]] QWidget* playerView() const { return m_player; }
    // Null while the chat is left out or before the page is built.
    [[nodiscard]] LiveChats* chat() const { return m_chat; }

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QString liveId() const;
    void sizePlayer();

    Properties m_properties;
    QString m_youtubeVideoId;
    EmbeddedYoutubeView m_embed;
    QPointer<QWidget> m_player;
    QPointer<QWidget> m_playerBox;
    QPointer<QWidget> m_belowPlayer;
    QPointer<QWidget> m_appBar;
    // A child of the page, which lives as long as the screen.
    LiveChats* m_chat = nullptr;
};
