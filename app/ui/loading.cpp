#include "app/ui/loading.h"

#include "toolkit/time/animation.h"
#include "toolkit/time/clock.h"

#include <QPainter>

#include <array>
#include <chrono>

namespace {

constexpr double kRadius = 10;
constexpr int kTickCount = 8;
// One turn a second.
constexpr std::chrono::milliseconds kTickInterval{1000 / kTickCount};
// Opacity of each tick behind the leading one, out of 255: a short trail
// fading into the resting ticks.
constexpr std::array<int, kTickCount> kTickAlphas = {147, 122, 97, 72, 47, 47, 47, 47};

} // namespace

Loading::Loading(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

Loading::~Loading() = default;

QSize Loading::sizeHint() const
{
    return {int(2 * kRadius), int(2 * kRadius)};
}

void Loading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.setPen(Qt::NoPen);
    // Each tick runs from a third of the radius out to the radius, a tenth
    // of the radius wide on either side of its line.
    const double halfWidth = kRadius / 10;
    const QRectF tick(-halfWidth, -kRadius, 2 * halfWidth, kRadius - kRadius / 3);
    for (int i = 0; i < kTickCount; ++i) {
        const int behind = (m_leadingTick - i + kTickCount) % kTickCount;
        painter.setBrush(QColor(0, 0, 0, kTickAlphas[std::size_t(behind)]));
        painter.drawRoundedRect(tick, halfWidth, halfWidth);
        painter.rotate(360.0 / kTickCount);
    }
}

void Loading::showEvent(QShowEvent*)
{
    if (!tk::animationsEnabled())
        return;
    m_timer = tk::periodic(kTickInterval, [this] {
        m_leadingTick = (m_leadingTick + 1) % kTickCount;
        update();
    });
}

void Loading::hideEvent(QHideEvent*)
{
    m_timer.reset();
}
