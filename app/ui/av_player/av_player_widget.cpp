#include "app/ui/av_player/av_player_widget.h"

#include "app/helpers/ui_helper_full_screen.h"
#include "app/ui/av_player/av_player_controller.h"
#include "app/ui/av_player/av_player_controls.h"
#include "app/ui/av_player/av_player_view.h"
#include "app/ui/watermark.h"

AVPlayerWidget::AVPlayerWidget(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_controller(std::make_unique<AVPlayerController>())
{
    setObjectName(QStringLiteral("AVPlayerWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#AVPlayerWidget { background: black; }"));
    m_view = new AVPlayerView({.url = m_properties.url,
                               .seekable = m_properties.seekable,
                               .liveOnly = m_properties.liveOnly,
                               .controller = m_controller.get(),
                               .onReady = [this] { onPlayerReady(); },
                               .onError = m_properties.onError},
                              this);
    new Watermark(false, this);
    for (QWidget* overlay : m_properties.overlays) {
        overlay->setParent(this);
        overlay->hide();
    }
}

AVPlayerWidget::~AVPlayerWidget()
{
    delete m_controls;
    m_controller->dispose();
}

void AVPlayerWidget::onPlayerReady()
{
    m_ready = true;
    showControls();
    m_controller->play();
    if (m_properties.onReady)
        m_properties.onReady();
}

void AVPlayerWidget::showControls()
{
    delete m_controls;
    if (!m_ready)
        return;
    m_controls = new AVPlayerControls({.controller = m_controller.get(),
                                       .seekable = m_properties.seekable,
                                       .toggleFullScreen = [this] { toggleFullScreen(); },
                                       .isFullScreen = m_fullScreen,
                                       .onFullScreenChanged = m_properties.onFullScreenChanged},
                                      this);
    m_controls->show();
    layOut();
}

void AVPlayerWidget::toggleFullScreen()
{
    m_fullScreen = !m_fullScreen;
    if (m_fullScreen)
        UIHelper::enterFullScreen(this);
    else
        UIHelper::exitFullScreen(this);
    for (QWidget* overlay : m_properties.overlays)
        overlay->setVisible(m_fullScreen);
    // Rebuilt with the new state's symbol, after the button's own handler.
    QMetaObject::invokeMethod(this, &AVPlayerWidget::showControls, Qt::QueuedConnection);
}

void AVPlayerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AVPlayerWidget::layOut()
{
    m_view->setGeometry(rect());
    if (m_controls) {
        m_controls->setGeometry(rect());
        m_controls->raise();
    }
    for (QWidget* overlay : m_properties.overlays) {
        overlay->setGeometry(rect());
        overlay->raise();
    }
}
