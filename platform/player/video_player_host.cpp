#include "platform/player/video_player_host.h"

#include "platform/player/picture_fit.h"
#include "platform/player/standard_video_controls.h"

#include "toolkit/async/detach.h"

#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>

#include <stdexcept>

namespace player {
namespace {

constexpr char32_t kSpeedIcon = 0xe9e4;

// 1.0, 0.25, 2.0: the shortest form with at least one decimal.
QString speedText(double speed)
{
    QString text = QString::number(speed);
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

void setWindowFullScreenByDefault(QWidget* window, bool fullScreen)
{
    if (fullScreen)
        window->showFullScreen();
    else
        window->showNormal();
}

} // namespace

VideoPlayerHost::VideoPlayerHost(VideoController& controller, VideoPlayerHostSettings settings, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_settings(std::move(settings)), m_stage(new QWidget(this))
{
    if (!m_settings.setWindowFullScreen)
        m_settings.setWindowFullScreen = &setWindowFullScreenByDefault;
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    m_stage->setAutoFillBackground(true);
    m_stage->setPalette(black);
    m_picture = m_controller.makeView(m_stage);
    m_controls = m_settings.customControls ? m_settings.customControls(*this, m_stage)
                                           : new StandardVideoControls(*this, m_stage);
    m_controls->raise();
    if (m_settings.autoInitialize)
        tk::detach(openMedia());
}

VideoPlayerHost::~VideoPlayerHost()
{
    if (m_fullScreen)
        exitFullScreen();
}

QCoro::Task<> VideoPlayerHost::openMedia()
{
    const QPointer<VideoPlayerHost> self(this);
    VideoController& controller = m_controller;
    try {
        co_await controller.initialize();
    } catch (const std::runtime_error&) {
        // The value carries the reason; the controls show it.
        co_return;
    }
    if (!self)
        co_return;
    if (m_settings.startAt && *m_settings.startAt > 0)
        controller.seekTo(*m_settings.startAt);
    if (m_settings.autoPlay)
        controller.play();
}

void VideoPlayerHost::setControlsHidden(bool hidden)
{
    if (hidden == m_controlsHidden)
        return;
    m_controlsHidden = hidden;
    Q_EMIT controlsHiddenChanged(hidden);
}

void VideoPlayerHost::enterFullScreen()
{
    if (m_fullScreen || !m_settings.allowFullScreen)
        return;
    m_fullScreen = true;
    m_fullScreenWindow = window();
    // The stage leaves the page for the window itself, above everything in it.
    m_stage->setParent(m_fullScreenWindow);
    // Application-wide: Escape leaves full screen wherever the focus is,
    // before a navigator could take it as the back action and close the page.
    qApp->installEventFilter(this);
    m_stage->show();
    m_stage->raise();
    SystemUi::setPreferredOrientations(m_settings.orientationsOnEnterFullScreen);
    SystemUi::setEnabledOverlays({});
    m_settings.setWindowFullScreen(m_fullScreenWindow, true);
    layOutStage();
    Q_EMIT fullScreenChanged(true);
}

void VideoPlayerHost::exitFullScreen()
{
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    qApp->removeEventFilter(this);
    if (m_fullScreenWindow) {
        m_settings.setWindowFullScreen(m_fullScreenWindow, false);
    }
    m_stage->setParent(this);
    m_stage->show();
    SystemUi::setPreferredOrientations(m_settings.orientationsAfterFullScreen);
    SystemUi::setEnabledOverlays({SystemUiOverlay::top, SystemUiOverlay::bottom});
    layOutStage();
    Q_EMIT fullScreenChanged(false);
}

void VideoPlayerHost::toggleFullScreen()
{
    if (m_fullScreen)
        exitFullScreen();
    else
        enterFullScreen();
}

QList<VideoOption> VideoPlayerHost::options()
{
    QList<VideoOption> options;
    if (m_settings.allowPlaybackSpeedChanging)
        options.append(
            {QStringLiteral("Playback speed"), kSpeedIcon, [this](QWidget* sheet) { showSpeedSheet(sheet); }});
    if (m_settings.additionalOptions)
        options.append(m_settings.additionalOptions());
    return options;
}

void VideoPlayerHost::showOptions()
{
    QList<VideoOption> entries = options();
    if (m_settings.optionsBuilder) {
        m_settings.optionsBuilder(this, std::move(entries));
        return;
    }
    QMenu sheet(this);
    for (const VideoOption& option : entries) {
        QAction* action = sheet.addAction(option.title);
        connect(action, &QAction::triggered, this, [&sheet, tap = option.onTap] {
            if (tap)
                tap(&sheet);
        });
    }
    sheet.exec(QCursor::pos());
}

void VideoPlayerHost::showSpeedSheet(QWidget* context)
{
    QMenu sheet(context ? context : this);
    QActionGroup speeds(&sheet);
    const double current = m_controller.value().playbackSpeed;
    for (const double speed : m_settings.playbackSpeeds) {
        QAction* action = sheet.addAction(speedText(speed));
        action->setCheckable(true);
        action->setChecked(qFuzzyCompare(speed, current));
        speeds.addAction(action);
        connect(action, &QAction::triggered, this, [this, speed] { m_controller.setPlaybackSpeed(speed); });
    }
    sheet.exec(QCursor::pos());
}

bool VideoPlayerHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fullScreenWindow && event->type() == QEvent::Resize)
        layOutStage();
    if (isEscapeInFullScreenWindow(watched, event)) {
        exitFullScreen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool VideoPlayerHost::isEscapeInFullScreenWindow(QObject* watched, QEvent* event) const
{
    if (!m_fullScreen || !m_fullScreenWindow || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == m_fullScreenWindow;
}

void VideoPlayerHost::resizeEvent(QResizeEvent*)
{
    layOutStage();
}

void VideoPlayerHost::layOutStage()
{
    const QRect area = m_fullScreen && m_fullScreenWindow ? m_fullScreenWindow->rect() : rect();
    m_stage->setGeometry(area);
    const QRect frame = aspectFit(area.size(), m_settings.aspectRatio);
    m_picture->setGeometry(frame);
    m_controls->setGeometry(frame);
}

} // namespace player
