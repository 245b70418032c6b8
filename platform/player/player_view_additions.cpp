// The player view's watermark and 10-second seek buttons.
#include "platform/player/player_view.h"

#include "platform/player/player_control_bar.h"

#include "toolkit/time/clock.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace player {
namespace {

constexpr double kSeekStepSeconds = 10.0;
// Where a backward seek that would reach the start lands instead.
constexpr double kBackwardFloorSeconds = 1.0;
constexpr int kSeekButtonSpacing = 10;
constexpr int kWatermarkFontPixels = 12;

std::chrono::milliseconds interval(double seconds)
{
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

} // namespace

void PlayerView::setUpWatermark(const QString& text, double delay)
{
    m_watermarkLabel->setText(text);
    QFont font = m_watermarkLabel->font();
    font.setBold(true);
    font.setPixelSize(kWatermarkFontPixels);
    m_watermarkLabel->setFont(font);
    m_watermarkLabel->setStyleSheet(
        QStringLiteral("QLabel { background: rgba(255, 255, 255, 51); color: rgba(0, 0, 0, 51); }"));
    m_watermarkLabel->adjustSize();
    m_watermarkLabel->move(0, 0);
    m_watermarkLabel->show();
    m_shouldMoveWatermark = true;
    m_watermarkTimer = tk::singleShot(interval(delay), [this, delay] { moveWatermarkRandomly(delay); });
}

void PlayerView::moveWatermarkRandomly(double delay)
{
    if (!m_shouldMoveWatermark)
        return;
    const QSize area = m_controlOverlay->size();
    const QSize label = m_watermarkLabel->size();
    // A label that does not fit (the view is not laid out yet, or too small)
    // stays where it is until the next interval.
    if (label.width() < area.width() && label.height() < area.height()) {
        QRandomGenerator* random = QRandomGenerator::global();
        const int x = int(random->bounded(area.width() - label.width() + 1));
        const int y = int(random->bounded(area.height() - label.height() + 1));
        m_watermarkLabel->move(x, y);
    }
    m_watermarkTimer = tk::singleShot(interval(delay), [this, delay] { moveWatermarkRandomly(delay); });
}

void PlayerView::stopWatermark()
{
    m_shouldMoveWatermark = false;
    m_watermarkTimer.reset();
    m_watermarkLabel->hide();
}

void PlayerView::setupSeekingButtons()
{
    connect(m_backwardButton, &QToolButton::clicked, this, &PlayerView::backwardButtonTapped);
    connect(m_forwardButton, &QToolButton::clicked, this, &PlayerView::forwardButtonTapped);
    auto* stack = new QWidget(m_controlBar);
    auto* layout = new QHBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSeekButtonSpacing);
    layout->addWidget(m_backwardButton);
    layout->addWidget(m_forwardButton);
    m_controlBar->addTrailingItem(stack);
}

void PlayerView::backwardButtonTapped()
{
    if (!m_player) {
        qInfo().noquote() << "Seeking  Current playback time is nil.";
        return;
    }
    const double target = m_player->currentTime() - kSeekStepSeconds;
    seek(target > 0 ? target : kBackwardFloorSeconds, [](bool) {});
}

void PlayerView::forwardButtonTapped()
{
    if (!m_player)
        return;
    // The end holds the seek back only once it is known: before the media
    // has told its duration, and on a live stream, which has none, the
    // duration reads 0.
    const double target = m_player->currentTime() + kSeekStepSeconds;
    const double duration = m_player->duration();
    seek(std::isfinite(duration) && duration > 0 ? std::min(target, duration) : target, [](bool) {});
}

} // namespace player
