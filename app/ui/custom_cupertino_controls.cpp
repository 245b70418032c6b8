/*
 * Builds and drives the bars, centre play button and spinner laid over a video. Player changes
 * reach updateState through the subscription; it keeps a copy in m_latest and calls redraw. Button
 * presses go the other way, to the host's controller, and the icons change once a new value comes
 * back. Whether the bars are hidden is the host's state: the code here sets it, and
 * controlsHiddenChanged brings it back to applyVisibility, which runs the fades. A single
 * m_hideTimer does the automatic hiding; pausing, dragging and opening a sheet stop it.
 */
#include "app/ui/custom_cupertino_controls.h"

#include "app/blocs/on_player_controls/on_player_controls_bloc.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/opacity_fade.h"
#include "app/ui/playback_speed_dialog.h"
#include "app/ui/video_progress_bar.h"
#include "platform/player/video_icon_button.h"
#include "platform/player/video_player_host.h"
#include "platform/player/video_time_text.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/bottom_sheet_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace std::chrono_literals;
using player::makeVideoIconButton;
using player::videoIconText;

constexpr auto kHideDelay = 3s;
constexpr auto kStartUpReveal = 200ms;
// Wait between toggling full screen and bringing the bars back.
constexpr auto kFullScreenSettle = 300ms;
constexpr auto kBarFade = 300ms;
// How long a tap waits for a second one before it counts as a single tap.
constexpr auto kDoubleTapWindow = 300ms;
constexpr int kOuterMargin = 5;
// Volume that unmuting sets when no earlier volume was remembered.
constexpr double kRestoredVolume = 0.5;

// Material icon code points.
constexpr char32_t kFullScreenIcon = 0xe5d0;
constexpr char32_t kExitFullScreenIcon = 0xe5d1;
constexpr char32_t kVolumeUpIcon = 0xe050;
constexpr char32_t kVolumeOffIcon = 0xe04f;
constexpr char32_t kPlayIcon = 0xe037;
constexpr char32_t kPauseIcon = 0xe034;
constexpr char32_t kReplayIcon = 0xe042;
constexpr char32_t kSpeedIcon = 0xe9e4;
constexpr char32_t kMoreIcon = 0xe5d3;
constexpr char32_t kErrorIcon = 0xe645;

// A box in the bars' colour with rounded corners.
QWidget* roundedBox(const QColor& background, QWidget* parent)
{
    auto* box = new QWidget(parent);
    // The style rule selects by this name, so it does not spill over to the buttons and labels
    // inside the box.
    box->setObjectName(QStringLiteral("cupertinoControlsBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    // HexArgb keeps the alpha in the colour's name; plain name() would drop it and make the bar
    // opaque.
    box->setStyleSheet(QStringLiteral("#cupertinoControlsBox { background: %1; border-radius: 10px; }")
                           .arg(background.name(QColor::HexArgb)));
    return box;
}

QLabel* timeLabel(const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(player::videoTimeText(0), parent);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(color.name()));
    return label;
}

// The bars are translucent in the background colour: a blurred copy of the
// video behind them would cost a frame read-back per frame.
QColor barColor(QColor background)
{
    // Caps the alpha without raising it: an opaque 255 becomes 200, while a colour already at 120
    // stays at 120.
    background.setAlpha(std::min(background.alpha(), 200));
    return background;
}

} // namespace

CustomCupertinoControls::CustomCupertinoControls(player::VideoPlayerHost& host, Settings settings, QWidget* parent)
    : QWidget(parent), m_host(host), m_settings(std::move(settings))
{
    // Needed for the HoverEnter and HoverMove events that event() handles.
    setAttribute(Qt::WA_Hover);
    // Must come before the connections and updateState, since redraw and applyVisibility use the
    // widgets and fades made here without null checks.
    buildBars();
    connect(&host, &player::VideoPlayerHost::controlsHiddenChanged, this,
            [this](bool hidden) { applyVisibility(hidden); });
    connect(&host, &player::VideoPlayerHost::fullScreenChanged, this, [this] { redraw(); });

    m_subscription =
        host.controller().addListener([this](const player::VideoPlayerValue& value) { updateState(value); });
    // Draws the value the player already has, rather than waiting for its next change.
    updateState(host.controller().value());
    // A video that starts paused without autoplay gets no countdown, so its bars stay up until
    // something else hides them.
    if (m_latest.isPlaying || host.settings().autoPlay)
        startHideTimer();
    m_initTimer = tk::singleShot(kStartUpReveal, [this] { m_host.setControlsHidden(false); });
}

// Defined here because the header only forward-declares OpacityFade and tk::Timer, and unique_ptr
// needs the complete types to delete them.
CustomCupertinoControls::~CustomCupertinoControls() = default;

void CustomCupertinoControls::buildBars()
{
    const QColor icon = m_settings.iconColor;
    const QColor bar = barColor(m_settings.backgroundColor);
    const player::VideoPlayerHostSettings& host = m_host.settings();

    m_topBar = new QWidget(this);
    auto* top = new QHBoxLayout(m_topBar);
    top->setContentsMargins(0, 0, 0, 0);
    m_expandBox = roundedBox(bar, m_topBar);
    m_expand = makeVideoIconButton(kFullScreenIcon, 16, icon, m_expandBox);
    (new QHBoxLayout(m_expandBox))->addWidget(m_expand);
    m_expandBox->setVisible(host.allowFullScreen);
    m_muteBox = roundedBox(bar, m_topBar);
    m_mute = makeVideoIconButton(kVolumeUpIcon, 16, icon, m_muteBox);
    (new QHBoxLayout(m_muteBox))->addWidget(m_mute);
    top->addWidget(m_expandBox);
    top->addStretch(1);
    top->addWidget(m_muteBox);

    m_bottomBar = roundedBox(bar, this);
    auto* bottom = new QHBoxLayout(m_bottomBar);
    m_playPause = makeVideoIconButton(kPlayIcon, 18, icon, m_bottomBar);
    bottom->addWidget(m_playPause);
    // A live stream gets only the label: m_position, m_remaining, m_progress, m_speed and
    // m_options stay null, so code that uses them must check first.
    if (host.isLive) {
        m_live = new QLabel(QStringLiteral("LIVE"), m_bottomBar);
        m_live->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(icon.name()));
        bottom->addStretch(1);
        bottom->addWidget(m_live);
    } else {
        bottom->addSpacing(10);
        m_position = timeLabel(icon, m_bottomBar);
        bottom->addWidget(m_position);
        QColor played = icon;
        played.setAlpha(120);
        QColor buffered = icon;
        buffered.setAlpha(60);
        QColor track = icon;
        track.setAlpha(20);
        // The first callback marks the drag, which keeps the centre button hidden, and stops the
        // hide timer. The second stops it again, because pointer movement may have restarted it
        // through event(). The last ends the drag and starts a fresh countdown.
        m_progress = new VideoProgressBar(
            {played, icon, buffered, track},
            {[this] {
                 m_dragging = true;
                 m_hideTimer.reset();
             },
             [this] { m_hideTimer.reset(); },
             [this] {
                 m_dragging = false;
                 startHideTimer();
             }},
            [this](double seconds) { m_host.controller().seekTo(seconds); }, m_bottomBar);
        bottom->addWidget(m_progress, 1);
        m_remaining = timeLabel(icon, m_bottomBar);
        bottom->addWidget(m_remaining);
        if (host.allowPlaybackSpeedChanging) {
            m_speed = makeVideoIconButton(kSpeedIcon, 18, icon, m_bottomBar);
            bottom->addWidget(m_speed);
            connect(m_speed, &QToolButton::clicked, this, [this] { openSpeedSheet(); });
        }
        // Asked here only to decide whether the button exists; openOptions asks again, so the
        // sheet lists the options as they are when it opens.
        if (host.additionalOptions && !host.additionalOptions().isEmpty()) {
            m_options = makeVideoIconButton(kMoreIcon, 18, icon, m_bottomBar);
            bottom->addWidget(m_options);
            connect(m_options, &QToolButton::clicked, this, [this] { openOptions(); });
        }
    }

    m_centrePlay = makeVideoIconButton(kPlayIcon, 40, icon, this);
    m_centrePlay->setObjectName(QStringLiteral("cupertinoCentrePlay"));
    m_centrePlay->setStyleSheet(
        QStringLiteral("#cupertinoCentrePlay { color: %1; background: %2; border-radius: 32px; padding: 12px; }")
            .arg(icon.name(), m_settings.backgroundColor.name(QColor::HexArgb)));
    m_spinner = new tk::CircularProgressIndicator(this);
    m_spinner->hide();

    connect(m_expand, &QToolButton::clicked, this, [this] { onExpandCollapse(); });
    connect(m_mute, &QToolButton::clicked, this, [this] { toggleMute(); });
    connect(m_playPause, &QToolButton::clicked, this, [this] { playPause(); });
    connect(m_centrePlay, &QToolButton::clicked, this, [this] { playPause(); });

    // The fades start from the host's present state, since controlsHiddenChanged only reports
    // later changes.
    const bool shown = !m_host.controlsHidden();
    m_topFade = std::make_unique<OpacityFade>(m_topBar, shown);
    m_bottomFade = std::make_unique<OpacityFade>(m_bottomBar, shown);
}

double CustomCupertinoControls::barsOpacity() const
{
    // The bottom bar can speak for both, as applyVisibility fades the two together.
    return m_bottomFade->opacity();
}

// Stores the new value and decides whether the spinner is due. With a delay set, buffering must
// last that long before it shows: at 500 ms, a 300 ms stall shows nothing, because the first value
// without buffering drops the timer.
void CustomCupertinoControls::updateState(const player::VideoPlayerValue& value)
{
    const std::chrono::milliseconds delay = m_host.settings().progressIndicatorDelay;
    if (delay.count() == 0) {
        m_showBuffering = value.isBuffering;
    } else if (!value.isBuffering) {
        m_bufferingDisplayTimer.reset();
        m_showBuffering = false;
    } else if (!m_bufferingDisplayTimer) {
        m_bufferingDisplayTimer = tk::singleShot(delay, [this] {
            m_showBuffering = true;
            redraw();
        });
    }
    // Stored before redraw, which reads only m_latest and not the argument.
    m_latest = value;
    redraw();
}

void CustomCupertinoControls::redraw()
{
    // Once there is an error the normal parts must stay hidden, so none of the setVisible calls
    // below may run.
    if (m_latest.hasError()) {
        showError(m_latest.errorDescription);
        return;
    }
    m_playPause->setText(videoIconText(m_latest.isPlaying ? kPauseIcon : kPlayIcon));
    // No pause icon is needed here, since the button is hidden while the video plays.
    m_centrePlay->setText(videoIconText(m_latest.isFinished() ? kReplayIcon : kPlayIcon));
    m_centrePlay->setVisible(m_settings.showPlayButton && !m_latest.isPlaying && !m_dragging && !m_showBuffering);
    m_spinner->setVisible(m_showBuffering);
    m_mute->setText(videoIconText(m_latest.volume > 0 ? kVolumeUpIcon : kVolumeOffIcon));
    m_expand->setText(videoIconText(m_host.isFullScreen() ? kExitFullScreenIcon : kFullScreenIcon));
    // Stands for all three widgets, which are created together or, for a live stream, not at all.
    if (m_position) {
        m_position->setText(player::videoTimeText(m_latest.position));
        // Counts down: at position 30 of 100 the label shows a minus sign and the time text for
        // 70.
        m_remaining->setText(QLatin1Char('-') + player::videoTimeText(m_latest.duration - m_latest.position));
        m_progress->setProgress(m_latest.position, m_latest.buffered, m_latest.duration);
    }
}

void CustomCupertinoControls::showError(const QString& error)
{
    // Every redraw with an error ends up here, so only the first one builds a view; later error
    // texts do not replace it.
    if (m_errorView)
        return;
    m_hideTimer.reset();
    m_bufferingDisplayTimer.reset();
    for (QWidget* part : {m_topBar, m_bottomBar, static_cast<QWidget*>(m_centrePlay), static_cast<QWidget*>(m_spinner)})
        part->hide();
    if (const auto& builder = m_host.settings().errorBuilder) {
        m_errorView = builder(error, this);
    } else {
        auto* mark = new QLabel(videoIconText(kErrorIcon), this);
        const QFont icons = materialIconFont(42);
        mark->setFont(icons);
        mark->setAlignment(Qt::AlignCenter);
        mark->setStyleSheet(QStringLiteral("color: white;"));
        m_errorView = mark;
    }
    // The view may be created long after the last resize, so it is sized here at once; a child
    // added to a visible parent also stays hidden until shown.
    m_errorView->setGeometry(rect());
    m_errorView->show();
}

void CustomCupertinoControls::applyVisibility(bool hidden)
{
    m_topFade->fadeTo(!hidden, kBarFade);
    m_bottomFade->fadeTo(!hidden, kBarFade);
}

bool CustomCupertinoControls::isLandscape() const
{
    // Judged by the whole window, because the video itself may be wide inside a tall window.
    const QWidget* frame = window();
    return frame->width() > frame->height();
}

// Places everything by hand, as the controls have no layout of their own. In a landscape window
// with the controls 400 by 300, the bars are 390 wide and 47 high, and the bottom one starts at
// 300 - 5 - 47 = 248.
void CustomCupertinoControls::layOutBars()
{
    const bool landscape = isLandscape();
    const int barHeight = landscape ? 47 : 30;
    const int padding = landscape ? 24 : 16;
    const int width = this->width() - 2 * kOuterMargin;
    m_topBar->setGeometry(kOuterMargin, kOuterMargin, width, barHeight);
    for (QWidget* box : {m_expandBox, m_muteBox}) {
        box->layout()->setContentsMargins(padding / 2, 0, padding / 2, 0);
        box->setFixedHeight(barHeight);
    }
    m_bottomBar->layout()->setContentsMargins(padding / 2, 0, padding / 2, 0);
    m_bottomBar->setGeometry(kOuterMargin, height() - kOuterMargin - barHeight, width, barHeight);
    const QSize play = m_centrePlay->sizeHint();
    m_centrePlay->setGeometry(QRect(QPoint((this->width() - play.width()) / 2, (height() - play.height()) / 2), play));
    const QSize spin = m_spinner->sizeHint();
    m_spinner->setGeometry(QRect(QPoint((this->width() - spin.width()) / 2, (height() - spin.height()) / 2), spin));
    if (m_errorView)
        m_errorView->setGeometry(rect());
}

void CustomCupertinoControls::resizeEvent(QResizeEvent*)
{
    layOutBars();
}

bool CustomCupertinoControls::event(QEvent* event)
{
    // Pointer movement only shows the controls and restarts the hide timer:
    // flipping them on every move would make them flicker.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove) {
        // Stopped first, so that an old countdown cannot hide the bars just shown.
        m_hideTimer.reset();
        m_host.setControlsHidden(false);
        startHideTimer();
    }
    return QWidget::event(event);
}

void CustomCupertinoControls::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Tests isActive as well as null because a fired timer is still held. An active one means a
    // tap is already waiting, or a double tap has just been handled.
    if (m_tapTimer && m_tapTimer->isActive())
        return;
    m_tapTimer = tk::singleShot(kDoubleTapWindow, [this] { hitAreaTapped(); });
}

void CustomCupertinoControls::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Drops the tap started by the first release, so a double tap does not also toggle the bars.
    m_tapTimer.reset();
    // Within the controls, against half the window's width.
    const bool backward = event->position().x() < window()->width() / 2.0;
    // Looked up from this widget, so the controls must sit below a provider of the bloc. They only
    // pass on the request and do not seek themselves.
    auto& jumps = tk::read<OnPlayerControlsBloc>(this);
    if (backward)
        jumps.add(SeekBackward{});
    else
        jumps.add(SeekForward{});
    // The second release of the double tap must not start a tap.
    m_tapTimer = tk::singleShot(kDoubleTapWindow, [] {});
}

void CustomCupertinoControls::startHideTimer()
{
    // Assigning replaces the timer held before, so each call starts the full delay again.
    m_hideTimer = tk::singleShot(kHideDelay, [this] { m_host.setControlsHidden(true); });
}

void CustomCupertinoControls::cancelAndRestartTimer()
{
    // Flips the bars rather than just restarting the countdown: shown bars hide with no timer
    // left, hidden ones appear with a new one.
    m_hideTimer.reset();
    m_host.setControlsHidden(!m_host.controlsHidden());
    if (!m_host.controlsHidden())
        startHideTimer();
}

void CustomCupertinoControls::hitAreaTapped()
{
    if (m_latest.hasError())
        return;
    // While playing, a tap toggles the bars. While paused it only shows them and leaves no timer,
    // so they stay up.
    if (m_latest.isPlaying) {
        cancelAndRestartTimer();
    } else {
        m_hideTimer.reset();
        m_host.setControlsHidden(false);
    }
}

void CustomCupertinoControls::playPause()
{
    player::VideoController& video = m_host.controller();
    if (m_latest.isPlaying) {
        // Pausing leaves the bars up with no countdown, so the viewer can go on using them.
        m_host.setControlsHidden(false);
        m_hideTimer.reset();
        video.pause();
        return;
    }
    cancelAndRestartTimer();
    // A finished video is rewound before playing, which is what the replay icon on the centre
    // button promises.
    if (m_latest.isInitialized && m_latest.isFinished())
        video.seekTo(0);
    video.initializeAndPlay();
}

void CustomCupertinoControls::onExpandCollapse()
{
    // Hidden first because the timer below flips the state: from hidden, the flip shows the bars
    // and starts their countdown.
    m_host.setControlsHidden(true);
    m_host.toggleFullScreen();
    m_expandCollapseTimer = tk::singleShot(kFullScreenSettle, [this] { cancelAndRestartTimer(); });
}

void CustomCupertinoControls::toggleMute()
{
    cancelAndRestartTimer();
    player::VideoController& video = m_host.controller();
    if (m_latest.volume != 0) {
        // Remembered for the next unmute: muting at 0.8 sets 0, and unmuting returns to 0.8. A
        // video that was silent from the start has nothing stored and gets kRestoredVolume.
        m_latestVolume = m_latest.volume;
        video.setVolume(0);
    } else {
        video.setVolume(m_latestVolume.value_or(kRestoredVolume));
    }
}

void CustomCupertinoControls::openSpeedSheet()
{
    m_hideTimer.reset();
    // The controls may be destroyed while the sheet is open, hence the QPointer and the check
    // after co_await. It is passed as a parameter because parameters live in the coroutine's
    // frame, whereas captures would die with the temporary lambda.
    tk::detach([](QPointer<CustomCupertinoControls> self) -> QCoro::Task<> {
        const QList<double> speeds = self->m_host.settings().playbackSpeeds;
        auto* sheet = new PlaybackSpeedDialog(speeds, self->m_latest.playbackSpeed);
        const std::optional<double> chosen = co_await tk::showModalBottomSheet<double>(self, sheet);
        if (!self)
            co_return;
        // Closing the sheet without a choice leaves the speed as it was.
        if (chosen)
            self->m_host.controller().setPlaybackSpeed(*chosen);
        if (self->m_latest.isPlaying)
            self->startHideTimer();
    }(this));
}

void CustomCupertinoControls::openOptions()
{
    m_hideTimer.reset();
    const player::VideoPlayerHostSettings& host = m_host.settings();
    QList<player::VideoOption> options = host.additionalOptions();
    if (host.optionsBuilder) {
        // The builder takes over the presentation, so nothing here restarts the hide timer
        // afterwards; the next pointer movement does.
        host.optionsBuilder(this, std::move(options));
        return;
    }
    // The list is moved into a parameter so that it outlives this method along with the coroutine.
    tk::detach([](QPointer<CustomCupertinoControls> self, QList<player::VideoOption> options) -> QCoro::Task<> {
        auto* sheet = new QWidget;
        auto* column = new QVBoxLayout(sheet);
        for (const player::VideoOption& option : options) {
            auto* action = new QPushButton(option.title, sheet);
            action->setFlat(true);
            action->setMinimumHeight(44);
            // The option receives the sheet; the button itself does not close it.
            QObject::connect(action, &QPushButton::clicked, sheet, [sheet, tap = option.onTap] {
                if (tap)
                    tap(sheet);
            });
            column->addWidget(action);
        }
        co_await tk::showModalBottomSheet<>(self, sheet);
        if (self && self->m_latest.isPlaying)
            self->startHideTimer();
    }(this, std::move(options)));
}
