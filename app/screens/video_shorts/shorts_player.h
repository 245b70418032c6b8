#pragma once

#include "toolkit/bloc/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class ShortsPager;
class ShortsPlayBadge;

namespace player {
class VideoController;
struct VideoPlayerValue;
} // namespace player

namespace tk {
class Timer;
}

// One short of the pager: its video fills the page without controls and
// plays as soon as it is ready, with a white spinner on black until then (for
// good when it cannot be prepared). A tap pauses or resumes it and flashes a
// badge with the new state's opposite action; 300 ms before its end it moves
// the pager to the next short. Its player lives exactly as long as the page.
class ShortsPlayer final : public QWidget {
    Q_OBJECT
    // For the end-to-end tests, which see the app only as widgets.
    Q_PROPERTY(bool ready READ isReady)
    Q_PROPERTY(QString videoUrl READ videoUrl)
    Q_PROPERTY(double position READ position)

public:
    ShortsPlayer(QString videoUrl, QString referer, ShortsPager* pager, QWidget* parent = nullptr);
    ~ShortsPlayer() override;
    Q_DISABLE_COPY_MOVE(ShortsPlayer)

    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] const QString& videoUrl() const { return m_videoUrl; }
    // Seconds played; 0 without a player.
    [[nodiscard]] double position() const;
    // Null until made, and when it could not be.
    [[nodiscard]] player::VideoController* controller() const { return m_controller.get(); }
    // The remembered playing flag that the badge's icon reads.
    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }
    [[nodiscard]] ShortsPlayBadge* badge() const { return m_badge; }

    void togglePlayPause();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QCoro::Task<> initializePlayer();
    void listener(const player::VideoPlayerValue& value);
    void showReady();

    QString m_videoUrl;
    QString m_referer;
    QPointer<ShortsPager> m_pager;
    std::unique_ptr<player::VideoController> m_controller;
    tk::Subscription m_listening;
    QPointer<QWidget> m_view;
    QWidget* m_spinner = nullptr;
    ShortsPlayBadge* m_badge = nullptr;
    bool m_ready = false;
    bool m_isPlaying = true;
    // Set once this short has asked the pager for the next one.
    bool m_handedOver = false;
};
