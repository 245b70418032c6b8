/*
 * Ties one player at a time to a video surface and a control bar. setResource() drops the old
 * player, checks the resource, makes a new player, gives it to the bar and attaches the surface,
 * whose callback then loads the media. reset() undoes this in the reverse direction of use: bar
 * and surface let go of the player before it is destroyed. A null m_player means that there is
 * nothing to control.
 */
#include "platform/player/player_view.h"

#include "platform/player/player_control_bar.h"
#include "platform/player/video_surface.h"

#include "toolkit/time/clock.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace player {

// The class declares m_controlOverlay before the bar, buttons and label, so it already exists when
// they take it as their parent. Reordering those members would break this.
PlayerView::PlayerView(QWidget* parent)
    : QWidget(parent),
      m_surface(makeVideoSurface(this)),
      m_controlOverlay(new QWidget(this)),
      m_controlBar(new PlayerControlBar(m_controlOverlay)),
      m_backwardButton(PlayerControlBar::makeButton(0xe059, m_controlOverlay)),
      m_forwardButton(PlayerControlBar::makeButton(0xe056, m_controlOverlay)),
      m_watermarkLabel(new QLabel(m_controlOverlay))
{
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    m_surface->setFirstFrameCallback([this] { Q_EMIT firstFrameShown(); });

    auto* overlayLayout = new QVBoxLayout(m_controlOverlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    overlayLayout->addStretch(1);
    overlayLayout->addWidget(m_controlBar);
    // Moves the two buttons, created as children of the overlay, into the bar, so the bar must
    // exist by now.
    setupSeekingButtons();
    m_controlOverlay->raise();
}

PlayerView::~PlayerView()
{
    // Members are destroyed in reverse order, which would destroy m_player before m_surface.
    // Resetting here detaches the surface first.
    reset();
}

std::optional<QString> PlayerView::setResource(const MediaResource& resource)
{
    // Runs before the check, so a refused resource also ends the playback of the previous one.
    reset();
    if (auto refusal = mediaResourceRefusal(resource, globalPlayerOptions().downloadDirectory)) {
        qWarning("Refused to play media: %s", qUtf8Printable(*refusal));
        return refusal;
    }
    try {
        m_player = std::make_unique<Player>();
    } catch (const std::runtime_error& failure) {
        qWarning("No player for the media: %s", failure.what());
        return QString::fromUtf8(failure.what());
    }
    m_controlBar->setPlayer(m_player.get());
    // The media loads once the surface can take frames.
    m_surface->attach(*m_player, [this, resource] {
        // The resource is captured by copy because the surface decides when to call back. The
        // player is checked again in case it has gone by then.
        if (m_player && m_player->load(resource))
            reset();
    });
    return std::nullopt;
}

void PlayerView::seek(double seconds, Player::SeekCompletion completion)
{
    if (!m_player) {
        completion(false);
        return;
    }
    m_player->seek(seconds, std::move(completion));
}

void PlayerView::reset()
{
    if (!m_player)
        return;
    // The bar and the surface both use the player, and libmpv requires a render context to be
    // freed before its player handle. Destroying the player therefore comes last.
    m_controlBar->setPlayer(nullptr);
    m_surface->detach();
    m_player.reset();
}

bool PlayerView::event(QEvent* event)
{
    // Taken out of its parent view: the watermark stops for good.
    if (event->type() == QEvent::ParentChange && !parentWidget())
        stopWatermark();
    // A minimised window hides its widgets (a spontaneous hide), a hidden one
    // too; the window's state tells these apart from this view alone being
    // hidden inside a window that is still shown.
    if (event->type() == QEvent::Hide && m_player && (window()->isMinimized() || !window()->isVisible()))
        m_player->leaveForeground();
    return QWidget::event(event);
}

void PlayerView::resizeEvent(QResizeEvent*)
{
    // No layout manages these two siblings, so each resize must give both the full area by hand.
    m_surface->widget()->setGeometry(rect());
    m_controlOverlay->setGeometry(rect());
}

} // namespace player
