/*
 * Shows a video controller's value as a bar, a centre button and a spinner, and turns clicks,
 * drags and taps into calls on the controller and host. Playback state arrives through the
 * controller's listener and ends in update(), or in showError() on failure. Whether the bar is
 * hidden is kept by the host: the code here calls setControlsHidden(), and the host's signal then
 * shows or hides the bar. Two timers drive the delays, one hiding the bar and one holding back the
 * spinner.
 */
#include "platform/player/standard_video_controls.h"

#include "platform/player/video_icon_button.h"
#include "platform/player/video_player_host.h"
#include "platform/player/video_time_text.h"

#include "toolkit/time/clock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace player {
namespace {

// Material icon code points.
constexpr char32_t kPlayIcon = 0xe037;
constexpr char32_t kPauseIcon = 0xe034;
constexpr char32_t kReplayIcon = 0xe042;
constexpr char32_t kMoreIcon = 0xe5d4;
constexpr char32_t kFullScreenIcon = 0xe5d0;
constexpr char32_t kExitFullScreenIcon = 0xe5d1;

constexpr std::chrono::seconds kStandardHideDelay{3};

} // namespace

StandardVideoControls::StandardVideoControls(VideoPlayerHost& host, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_bar(new QWidget(this)),
      m_playPause(makeVideoIconButton(kPlayIcon, 22, Qt::white, m_bar)),
      m_centrePlay(makeVideoIconButton(kPlayIcon, 48, Qt::white, this)),
      m_position(new QLabel(m_bar)),
      m_progress(new QSlider(Qt::Horizontal, m_bar)),
      m_remaining(new QLabel(m_bar)),
      m_options(makeVideoIconButton(kMoreIcon, 22, Qt::white, m_bar)),
      m_fullScreen(makeVideoIconButton(kFullScreenIcon, 22, Qt::white, m_bar)),
      m_spinner(new QLabel(QStringLiteral("…"), this))
{
    const VideoPlayerHostSettings& settings = host.settings();
    m_bar->setObjectName(QStringLiteral("standardVideoControlsBar"));
    m_position->setObjectName(QStringLiteral("videoPosition"));
    m_bar->setAttribute(Qt::WA_StyledBackground);
    // HexArgb keeps the background's transparency, so half-transparent black becomes #80000000.
    // The icon colour is written without alpha.
    m_bar->setStyleSheet(QStringLiteral("#standardVideoControlsBar { background: %1; border-radius: 10px; }"
                                        "QLabel { color: %2; font-size: 12px; }")
                             .arg(settings.controlsBackground.name(QColor::HexArgb), settings.iconColor.name()));
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(8, 2, 8, 2);
    barLayout->addWidget(m_playPause);
    barLayout->addWidget(m_position);
    barLayout->addWidget(m_progress, 1);
    barLayout->addWidget(m_remaining);
    barLayout->addWidget(m_options);
    barLayout->addWidget(m_fullScreen);
    // Both buttons are shown or hidden once, here; the full-screen and options handlers below do
    // not change this.
    m_fullScreen->setVisible(settings.allowFullScreen);
    m_options->setVisible(!host.options().isEmpty());
    // A live stream has no length to show or seek in: "LIVE" in its place.
    if (settings.isLive) {
        // The widgets are hidden rather than deleted because update() still writes to them.
        for (QWidget* part :
             {static_cast<QWidget*>(m_position), static_cast<QWidget*>(m_progress), static_cast<QWidget*>(m_remaining)})
            part->hide();
        auto* live = new QLabel(QStringLiteral("LIVE"), m_bar);
        live->setObjectName(QStringLiteral("videoLiveLabel"));
        // Index 2 is the slider's place, after play/pause and position. The stretch of 1 takes
        // over the slider's role of pushing the buttons to the right edge.
        barLayout->insertWidget(2, live, 1);
    }
    m_spinner->setStyleSheet(QStringLiteral("color: white; font-size: 32px;"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    // The centre button and the spinner share one cell, so both appear in the middle above the
    // bar.
    layout->addWidget(m_centrePlay, 0, 0, Qt::AlignCenter);
    layout->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    layout->addWidget(m_bar, 1, 0);
    layout->setRowStretch(0, 1);

    connect(m_playPause, &QToolButton::clicked, this, [this] { playPause(); });
    connect(m_centrePlay, &QToolButton::clicked, this, [this] { playPause(); });
    connect(m_options, &QToolButton::clicked, this, [this] {
        // Drops the pending hide, so the bar does not vanish while the options are open.
        m_hideTimer.reset();
        m_host.showOptions();
    });
    connect(m_fullScreen, &QToolButton::clicked, this, [this] { m_host.toggleFullScreen(); });
    // The bar must not hide during a drag; the release below starts the delay afresh.
    connect(m_progress, &QSlider::sliderPressed, this, [this] { m_hideTimer.reset(); });
    connect(m_progress, &QSlider::sliderReleased, this, [this] {
        // Seeks once, on release, with the slider in milliseconds: 5500 becomes 5.5 seconds.
        m_host.controller().seekTo(m_progress->value() / 1000.0);
        restartHideTimer();
    });
    connect(&host, &VideoPlayerHost::controlsHiddenChanged, this, [this](bool hidden) { m_bar->setVisible(!hidden); });
    connect(&host, &VideoPlayerHost::fullScreenChanged, this, [this](bool fullScreen) {
        m_fullScreen->setText(videoIconText(fullScreen ? kExitFullScreenIcon : kFullScreenIcon));
    });
    m_bar->setVisible(!host.controlsHidden());
    m_subscription = host.controller().addListener([this](const VideoPlayerValue& value) { update(value); });
    // Shows the current value at once instead of waiting for the next change.
    update(host.controller().value());
}

StandardVideoControls::~StandardVideoControls() = default;

void StandardVideoControls::update(const VideoPlayerValue& value)
{
    // On an error the remaining widgets are left as they are, since showError() hides them.
    if (value.hasError()) {
        showError(value.errorDescription);
        return;
    }
    const bool finished = value.isFinished();
    m_playPause->setText(videoIconText(value.isPlaying ? kPauseIcon : kPlayIcon));
    m_centrePlay->setText(videoIconText(finished ? kReplayIcon : kPlayIcon));
    // The button also stays away during a drag, so it does not cover the picture while the user
    // looks for a position.
    m_centrePlay->setVisible(m_host.settings().showPlayButton && !value.isPlaying && !m_progress->isSliderDown());
    m_position->setText(videoTimeText(value.position));
    // At 30 of 90 seconds this is a minus sign followed by the text for 60 seconds.
    m_remaining->setText(QLatin1Char('-') + videoTimeText(value.duration - value.position));
    // Leaves the handle to the user during a drag. Otherwise the range is set before the value,
    // which QSlider would clamp to the old range.
    if (!m_progress->isSliderDown()) {
        m_progress->setRange(0, int(std::lround(value.duration * 1000)));
        m_progress->setValue(int(std::lround(value.position * 1000)));
    }
    const std::chrono::milliseconds delay = m_host.settings().progressIndicatorDelay;
    // The end of buffering also cancels a spinner that is still waiting, so a stall shorter than
    // the delay shows none.
    if (!value.isBuffering) {
        m_bufferingTimer.reset();
        m_spinner->hide();
    } else if (delay.count() == 0) {
        // No delay is configured, so the spinner appears without a timer.
        m_spinner->show();
    } else if (!m_bufferingTimer) {
        // Started only if no timer is set. Restarting on each update would postpone the spinner:
        // with a 500 ms delay and an update every 100 ms it would never appear. The fired timer
        // stays set until buffering ends.
        m_bufferingTimer = tk::singleShot(delay, [this] { m_spinner->show(); });
    }
}

void StandardVideoControls::showError(const QString& error)
{
    // The first error's view stays; later errors do not replace it.
    if (m_errorView)
        return;
    // Stopped before the parts are hidden, as a buffering timer firing later would show the
    // spinner over the error.
    m_hideTimer.reset();
    m_bufferingTimer.reset();
    for (QWidget* part : {m_bar, static_cast<QWidget*>(m_centrePlay), static_cast<QWidget*>(m_spinner)})
        part->hide();
    const auto& builder = m_host.settings().errorBuilder;
    // A custom builder receives this widget to use as the parent; without one, a label shows the
    // plain error text.
    m_errorView = builder ? builder(error, this) : new QLabel(error, this);
    // Only the fallback label is styled. A QLabel from a custom builder keeps its own look.
    if (auto* label = qobject_cast<QLabel*>(m_errorView); label && !builder) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: white;"));
    }
    // Spans both rows, taking the place of the centre area and the bar.
    static_cast<QGridLayout*>(layout())->addWidget(m_errorView, 0, 0, 2, 1);
    m_errorView->show();
}

void StandardVideoControls::playPause()
{
    VideoController& controller = m_host.controller();
    const VideoPlayerValue& value = controller.value();
    if (value.isPlaying) {
        // A paused video keeps its controls in sight, so the pending hide goes and the bar is
        // shown.
        m_hideTimer.reset();
        m_host.setControlsHidden(false);
        controller.pause();
        return;
    }
    restartHideTimer();
    // Playing on from the end would leave nothing to play, so a finished video goes back to the
    // start first.
    if (value.isFinished())
        controller.seekTo(0);
    controller.initializeAndPlay();
}

void StandardVideoControls::restartHideTimer()
{
    m_host.setControlsHidden(false);
    // Replacing the timer cancels the earlier one, so the 3 seconds count from the latest call.
    m_hideTimer = tk::singleShot(kStandardHideDelay, [this] {
        // Checked when the timer fires, not when it starts: a video that has stopped playing by
        // then keeps its bar.
        if (m_host.controller().value().isPlaying)
            m_host.setControlsHidden(true);
    });
}

void StandardVideoControls::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap toggles the bar. Hiding by hand also drops the timer, which has nothing left to do.
    if (m_host.controlsHidden()) {
        restartHideTimer();
    } else {
        m_hideTimer.reset();
        m_host.setControlsHidden(true);
    }
    event->accept();
}

} // namespace player
