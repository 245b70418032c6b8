#include "toolkit/widgets/circular_progress_indicator.h"

#include "toolkit/media/theme.h"
#include "toolkit/time/animation.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tk {
namespace {

constexpr int kDiameter = 36;
constexpr double kStrokeWidth = 4;
constexpr std::chrono::milliseconds kFrame{16};
constexpr int kTurnFrames = 83; // about 1.33 s a turn

} // namespace

CircularProgressIndicator::CircularProgressIndicator(QWidget* parent)
    : CircularProgressIndicator(theme().primaryColor, parent)
{}

CircularProgressIndicator::CircularProgressIndicator(const QColor& color, QWidget* parent)
    : QWidget(parent), m_color(color)
{}

QSize CircularProgressIndicator::sizeHint() const
{
    return {kDiameter, kDiameter};
}

void CircularProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, kStrokeWidth, Qt::SolidLine, Qt::SquareCap));
    const double side = std::min(width(), height()) - kStrokeWidth;
    const QRectF bounds((width() - side) / 2, (height() - side) / 2, side, side);
    // The arc grows and shrinks between a tenth and three quarters of a
    // circle while the whole turns; angles are in sixteenths of a degree.
    const double phase = double(m_frame % kTurnFrames) / kTurnFrames;
    const double sweep = 36 + 234 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
    const double start = 90 - 360 * phase;
    painter.drawArc(bounds, int(start * 16), int(-sweep * 16));
}

void CircularProgressIndicator::showEvent(QShowEvent*)
{
    if (!animationsEnabled())
        return;
    m_timer = periodic(kFrame, [this] {
        ++m_frame;
        update();
    });
}

void CircularProgressIndicator::hideEvent(QHideEvent*)
{
    m_timer.reset();
}

} // namespace tk
