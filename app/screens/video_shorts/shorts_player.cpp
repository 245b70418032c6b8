#include "app/screens/video_shorts/shorts_player.h"

#include "app/screens/video_shorts/shorts_pager.h"
#include "app/screens/video_shorts/shorts_play_badge.h"
#include "platform/player/video_controller_factory.h"
#include "toolkit/async/detach.h"
#include "toolkit/widgets/circular_progress_indicator.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QDebug>
#include <QMouseEvent>

#include <exception>

namespace {

using namespace std::chrono_literals;

// A short hands over this long before its end, so the next one is under way
// as it finishes.
constexpr double kShortsHandOverSeconds = 0.3;
constexpr auto kShortsNextPageMove = 500ms;

} // namespace

ShortsPlayer::ShortsPlayer(QString videoUrl, QString referer, ShortsPager* pager, QWidget* parent)
    : QWidget(parent), m_videoUrl(std::move(videoUrl)), m_referer(std::move(referer)), m_pager(pager)
{
    setObjectName(QStringLiteral("ShortsPlayer"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    m_spinner = new tk::CircularProgressIndicator(Qt::white, this);
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_badge = new ShortsPlayBadge(this);
    tk::detach(initializePlayer());
}

ShortsPlayer::~ShortsPlayer()
{
    m_listening = {};
    // The picture goes before the player it draws.
    delete m_view;
    if (m_controller) {
        m_controller->pause();
        m_controller->release();
    }
}

QCoro::Task<> ShortsPlayer::initializePlayer()
{
    const QPointer<ShortsPlayer> self(this);
    try {
        m_controller = player::makeVideoController({QUrl(m_videoUrl), {{QStringLiteral("Referer"), m_referer}}});
        // Under the spinner from the start: over OpenGL the media opens only
        // once its picture is on screen.
        m_view = m_controller->makeView(this);
        m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_view->setGeometry(rect());
        m_view->lower();
        m_view->show();
        m_listening = m_controller->addListener([this](const player::VideoPlayerValue& value) { listener(value); });
        player::VideoController& video = *m_controller;
        co_await video.initialize();
        if (!self)
            co_return;
        video.play();
        tk::addPostFrameCallback(this, [this] { showReady(); });
    } catch (const std::exception& failure) {
        // The page keeps its spinner; the next short stays a swipe away.
        qWarning().noquote() << "ShortsPlayer init error: " << failure.what();
    }
}

double ShortsPlayer::position() const
{
    return m_controller ? m_controller->value().position : 0.0;
}

void ShortsPlayer::showReady()
{
    m_ready = true;
    m_spinner->hide();
}

void ShortsPlayer::listener(const player::VideoPlayerValue& value)
{
    if (m_pager && !m_handedOver && value.duration > 0 && value.position >= value.duration - kShortsHandOverSeconds) {
        m_handedOver = true;
        // The pager is the context: the move destroys this page. On the last
        // short there is no next page, and the pager does nothing.
        ShortsPager* pager = m_pager;
        tk::addPostFrameCallback(pager, [pager] { pager->nextPage(kShortsNextPageMove); });
    }
    if (value.isPlaying != m_isPlaying)
        tk::addPostFrameCallback(this, [this, playing = value.isPlaying] { m_isPlaying = playing; });
}

void ShortsPlayer::togglePlayPause()
{
    if (!m_controller)
        return;
    if (m_controller->value().isPlaying) {
        m_controller->pause();
        m_isPlaying = false;
    } else {
        m_controller->play();
        m_isPlaying = true;
    }
    m_badge->flash(m_isPlaying);
}

void ShortsPlayer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
    m_spinner->adjustSize();
    m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
    m_badge->move((width() - m_badge->width()) / 2, (height() - m_badge->height()) / 2);
}

void ShortsPlayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        togglePlayPause();
    QWidget::mouseReleaseEvent(event);
}

void ShortsPlayer::hideEvent(QHideEvent* event)
{
    // Out of the tree (or covered by another page): the video must not play
    // on unseen. A minimised window leaves it alone.
    if (m_controller && !event->spontaneous())
        m_controller->pause();
    QWidget::hideEvent(event);
}
