/*
 * Connects a row of widgets to a player in both directions. A click on play/pause or a released
 * slider goes straight to the player, while refresh() reads the player's state and times back into
 * the widgets. refresh() runs on the player's signals and every 250 ms, so the lambdas never
 * update the labels themselves. The bar does not own the player: its owner must call
 * setPlayer(nullptr) before destroying it, or the timer would read a dead object.
 */
#include "platform/player/player_control_bar.h"

#include "platform/player/player.h"
#include "platform/player/video_icon_button.h"

#include "toolkit/time/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <chrono>
#include <cmath>

namespace player {
namespace {

// Material icon code points.
constexpr char32_t kPlayGlyph = 0xe037;
constexpr char32_t kPauseGlyph = 0xe034;

constexpr int kIconPixels = 22;
constexpr std::chrono::milliseconds kRefreshInterval{250};

// "m:ss", or "h:mm:ss" from an hour on.
QString clockText(double seconds)
{
    // NaN, infinities and negative values become 0, since converting them to an integer would be
    // undefined or show a minus sign. Fractions are cut off, so 59.9 shows as 0:59.
    const qint64 total = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    const qint64 hours = total / 3600;
    const qint64 minutes = total / 60 % 60;
    // For 3725 seconds, hours is 1, minutes is 62 % 60 = 2 and the rest is "05", which gives
    // 1:02:05.
    const QString rest = QStringLiteral("%1").arg(total % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')) + rest;
    return QString::number(minutes) + QLatin1Char(':') + rest;
}

} // namespace

PlayerControlBar::PlayerControlBar(QWidget* parent)
    : QWidget(parent),
      m_playPause(makeButton(kPlayGlyph, this)),
      m_position(new QLabel(clockText(0), this)),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_duration(new QLabel(clockText(0), this))
{
    setObjectName(QStringLiteral("playerControlBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#playerControlBar { background: rgba(0, 0, 0, 140); }"
                                 "QLabel { color: white; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(8);
    layout->addWidget(m_playPause);
    layout->addWidget(m_position);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_duration);

    connect(m_playPause, &QToolButton::clicked, this, [this] {
        if (!m_player)
            return;
        if (m_player->state() == Player::State::playing)
            m_player->pause();
        else
            m_player->play();
    });
    // Milliseconds, so short clips still seek smoothly.
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        if (m_player)
            m_player->seek(m_slider->value() / 1000.0, [](bool) {});
    });
}

PlayerControlBar::~PlayerControlBar() = default;

QToolButton* PlayerControlBar::makeButton(char32_t glyph, QWidget* parent)
{
    return makeVideoIconButton(glyph, kIconPixels, Qt::white, parent);
}

void PlayerControlBar::setPlayer(Player* player)
{
    // The former player may live on, and its signals must no longer refresh this bar.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (player) {
        connect(player, &Player::stateChanged, this, &PlayerControlBar::refresh);
        connect(player, &Player::fileLoaded, this, &PlayerControlBar::refresh);
        // Keeps the position moving between the player's signals. The assignment also replaces the
        // timer of an earlier player.
        m_refreshTimer = tk::periodic(kRefreshInterval, [this] { refresh(); });
    } else {
        m_refreshTimer.reset();
    }
    // Shows the new state at once; without a player that is the play icon and 0:00 twice.
    refresh();
}

void PlayerControlBar::addTrailingItem(QWidget* item)
{
    layout()->addWidget(item);
}

void PlayerControlBar::refresh()
{
    const bool playing = m_player && m_player->state() == Player::State::playing;
    m_playPause->setText(videoIconText(playing ? kPauseGlyph : kPlayGlyph));
    const double position = m_player ? m_player->currentTime() : 0.0;
    const double duration = m_player ? m_player->duration() : 0.0;
    m_position->setText(clockText(position));
    m_duration->setText(clockText(duration));
    // A refresh during a drag would pull the handle from under the user's pointer.
    if (!m_slider->isSliderDown()) {
        // The range comes first because QSlider clamps a value to its current range.
        m_slider->setRange(0, int(std::lround(duration * 1000)));
        m_slider->setValue(int(std::lround(position * 1000)));
    }
}

} // namespace player
