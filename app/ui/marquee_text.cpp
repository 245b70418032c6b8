#include "app/ui/marquee_text.h"

#include "app/config/style/text_style.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/time/animation.h"
#include "toolkit/time/clock.h"

#include <QPainter>

#include <chrono>
#include <cmath>

namespace {

// About a frame at 60 Hz.
constexpr std::chrono::milliseconds kFrame{16};

} // namespace

MarqueeText::MarqueeText(QString text, const TextStyle& style, QWidget* parent)
    : QWidget(parent), m_text(std::move(text))
{
    applyTextStyle(this, style);
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

MarqueeText::~MarqueeText() = default;

double MarqueeText::passLength() const
{
    return fontMetrics().horizontalAdvance(m_text) + kGap;
}

QSize MarqueeText::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize MarqueeText::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void MarqueeText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics& metrics = fontMetrics();
    const double baseline = (height() - metrics.height()) / 2.0 + metrics.ascent();
    // As many passes as it takes to fill the width after the one running out.
    for (double x = -m_offset; x < width(); x += passLength())
        painter.drawText(QPointF(x, baseline), m_text);
}

void MarqueeText::showEvent(QShowEvent*)
{
    if (!tk::animationsEnabled() || m_text.isEmpty())
        return;
    m_timer = tk::periodic(kFrame, [this] {
        m_offset = std::fmod(m_offset + kSpeed * kFrame.count() / 1000.0, passLength());
        update();
    });
}

void MarqueeText::hideEvent(QHideEvent*)
{
    m_timer.reset();
}
