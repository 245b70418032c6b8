#include "toolkit/widgets/progress_arc.h"

#include "toolkit/time/animation.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tk {
namespace {

constexpr double kStrokeWidth = 4;
constexpr std::chrono::milliseconds kFrame{16};
constexpr int kTurnFrames = 83; // about 1.33 s a turn

} // namespace

ProgressArc::ProgressArc(const QColor& color) : m_color(color)
{}

void ProgressArc::start(std::function<void()> frameChanged)
{
    if (!animationsEnabled())
        return;
    m_timer = periodic(kFrame, [this, frameChanged = std::move(frameChanged)] {
        ++m_frame;
        frameChanged();
    });
}

void ProgressArc::stop()
{
    m_timer.reset();
}

void ProgressArc::paint(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, kStrokeWidth, Qt::SolidLine, Qt::SquareCap));
    const double side = std::min(area.width(), area.height()) - kStrokeWidth;
    const QRectF bounds(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
    // The arc grows and shrinks between a tenth and three quarters of a
    // circle while the whole turns; angles are in sixteenths of a degree.
    const double phase = double(m_frame % kTurnFrames) / kTurnFrames;
    const double sweep = 36 + 234 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
    const double start = 90 - 360 * phase;
    painter.drawArc(bounds, int(start * 16), int(-sweep * 16));
    painter.restore();
}

} // namespace tk
