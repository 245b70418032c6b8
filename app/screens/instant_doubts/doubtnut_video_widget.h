#pragma once

#include "platform/player/video_controller.h"
#include "toolkit/bloc/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>

class QStackedLayout;

namespace player {
class VideoPlayerHost;
}

// The player of an instant doubt's video answer: the video at `videoUrl`
// with the configured Referer, playing at once under the standard controls,
// a spinner until it opens, and the player's error text in white when it
// cannot play. It counts how long it was open on the monotonic clock and,
// when it closes (its page goes, by navigation or because the app quits),
// reports that view once to the doubt service: the time open and the
// playback position, both in whole milliseconds. Nobody waits for the
// report and its outcome is ignored.
class DoubtnutVideoWidget final : public QWidget {
    Q_OBJECT

public:
    DoubtnutVideoWidget(QString videoUrl, QString viewId, QWidget* parent = nullptr);
    ~DoubtnutVideoWidget() override;
    Q_DISABLE_COPY_MOVE(DoubtnutVideoWidget)

    // Null when the player could not be made.
    [[nodiscard]] player::VideoController* controller() const { return m_controller.get(); }

private:
    void initMainPlayer();
    void startTimer();
    void showPlayer(const player::VideoPlayerValue& value);
    // Sends the view's report, the first time only, and releases the player.
    // When quitting, the event loop runs on until the report has gone (a
    // few seconds at most), as nothing else would send it.
    void close(bool quitting);
    [[nodiscard]] QString videoTime() const;

    const QString m_videoUrl;
    const QString m_viewId;
    std::chrono::milliseconds m_openedAt{0};
    bool m_closed = false;
    std::unique_ptr<player::VideoController> m_controller;
    tk::Subscription m_opening;
    QStackedLayout* m_stack = nullptr;
    QPointer<player::VideoPlayerHost> m_host;
    QPointer<QWidget> m_placeholder;
};
