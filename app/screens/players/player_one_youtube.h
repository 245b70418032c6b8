#pragma once

#include "app/screens/players/embedded_youtube_view.h"
#include "toolkit/json/json.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>
#include <QUrl>

// One video of the video platform, in its embedded player at the top of
// the page (the platform's IFrame API on the bundled page) and its title
// below. Playback starts by itself; leaving the page silences it at once
// and pauses the player before its page goes. Nothing is saved, reported or
// checked.
class PlayerOneYoutube final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        // A link to the video or its bare id.
        QString link;
        QString title;
        // Where the page gets the IFrame API and the origin it is shown
        // under: the build's settings unless given.
        QUrl apiScript;
        QUrl origin;
    };

    // The 11-character video id of a link: after the platform's short-link
    // host, or its main host's watch ("?v=" or "&v="), "v/", "e/",
    // "embed/" and "live/" paths or a path two levels deep; scheme, "www."
    // and the hosts in any case. Any other text is taken whole as the id.
    [[nodiscard]] static QString getYouTubeVideoId(const QString& link);
    // The player's parameters: start by itself, captions on in English,
    // not muted, no loop, from 0 s.
    [[nodiscard]] static tk::Json playerVars(const QUrl& origin);

    explicit PlayerOneYoutube(Properties properties, QWidget* parent = nullptr);
    ~PlayerOneYoutube() override;
    Q_DISABLE_COPY_MOVE(PlayerOneYoutube)

    // The QWebEngineView; null before the page is built.
    [[nodiscard]] QWidget* playerView() const { return m_player; }

protected:
    [[nodiscard]] QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizePlayer();

    Properties m_properties;
    EmbeddedYoutubeView m_embed;
    QPointer<QWidget> m_player;
    QPointer<QWidget> m_appBar;
    QPointer<QWidget> m_title;
};
