#pragma once

#include "app/config/style/screen_part.h"
#include "platform/player/video_player_host.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

class QStackedLayout;

// Plays one video from a plain address with the standard controls, sending
// the configured Referer: the player for videos that are not course items. As
// a screen it has the common app bar and waits for play; inline (inside
// another screen, in a 16:9 box) it has no app bar, plays once ready and shows
// a failure view of its own. The player is prepared once, when the screen is
// made, and kept for the screen's life.
class GeneralVideoPlayer final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        QString videoUrl;
        bool showAppBar = true;
        bool autoPlay = false;
        // Shown instead of the failure text when the video cannot be prepared.
        ScreenPart failureView;
    };

    enum class Stage { preparing, prepared, failed };

    explicit GeneralVideoPlayer(Properties properties, QWidget* parent = nullptr);
    ~GeneralVideoPlayer() override;
    Q_DISABLE_COPY_MOVE(GeneralVideoPlayer)

    [[nodiscard]] Stage stage() const { return m_stage; }
    // Why preparing failed; empty otherwise.
    [[nodiscard]] const QString& failure() const { return m_failure; }
    // Null until made, and when it could not be.
    [[nodiscard]] player::VideoController* controller() const { return m_controller.get(); }
    [[nodiscard]] player::VideoPlayerHost* host() const { return m_host; }

    // The Referer every request of the video carries: the stored
    // configuration's PLAYER_REFERAL_CODE, or the build's default media
    // referer without one.
    [[nodiscard]] static QString mediaReferer();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    QCoro::Task<> prepare();
    void fail(const QString& reason);
    void showStage();

    Properties m_properties;
    Stage m_stage = Stage::preparing;
    QString m_failure;
    std::unique_ptr<player::VideoController> m_controller;
    // Lives in the page's stack (m_stack) from the first build on.
    QPointer<player::VideoPlayerHost> m_host;
    QPointer<QWidget> m_body;
    QStackedLayout* m_stack = nullptr;
    QPointer<QWidget> m_loading;
    QPointer<QWidget> m_failed;
};
