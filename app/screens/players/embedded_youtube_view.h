#pragma once

#include "toolkit/json/json.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

// The video platform's embedded player of a page (the platform's IFrame API
// on the bundled page) with the player's own full screen: while the player
// is in it, the window is full screen and shows the player alone (the
// page's parts around it are hidden), and the page's back action leaves it
// first. Going away with its page, it leaves the full screen and silences
// the page at once, pausing the player before its view goes.
class EmbeddedYoutubeView final {
public:
    // On `page`, whose members hold it. The IFrame API comes from
    // `apiScript`, under the origin `origin`: the build's settings where
    // empty. `fullScreenChanged` runs when the player has entered or left its
    // full screen, once the parts around it are hidden or shown again.
    EmbeddedYoutubeView(QWidget* page, QUrl apiScript, QUrl origin, std::function<void()> fullScreenChanged);
    ~EmbeddedYoutubeView();
    Q_DISABLE_COPY_MOVE(EmbeddedYoutubeView)

    [[nodiscard]] const QUrl& origin() const { return m_origin; }
    // The player's view of `videoId` with `playerVars`, made once.
    [[nodiscard]] QWidget* makeView(const QString& videoId, const tk::Json& playerVars);
    // The page's parts beside the player, hidden while it is in full screen.
    void setPartsAround(QList<QWidget*> parts);
    [[nodiscard]] bool isFullScreen() const { return m_fullScreen; }

private:
    void setFullScreen(bool fullScreen);

    QPointer<QWidget> m_page;
    QUrl m_apiScript;
    QUrl m_origin;
    std::function<void()> m_fullScreenChanged;
    QPointer<QWidget> m_view;
    QList<QPointer<QWidget>> m_partsAround;
    bool m_fullScreen = false;
};
