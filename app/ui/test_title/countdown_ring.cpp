/*
 * Paints the share of time left as an arc and, when given a tap handler, a glyph that follows the
 * running state. show() stores the values and requests a repaint; paintEvent() draws from them.
 */
#include "app/ui/test_title/countdown_ring.h"

#include "app/ui/material_icon_font.h"
#include "toolkit/async/uncaught_error.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kRingStroke = 2.5;
constexpr int kRingIconSize = 20;
constexpr char32_t kPauseGlyph = 0xe034;
constexpr char32_t kPlayGlyph = 0xe037;

} // namespace

CountdownRing::CountdownRing(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("CountdownRing"));
    setFixedSize(kSide, kSide);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
}

void CountdownRing::show(double fraction, bool running)
{
    // Clamping first means that two values beyond the same limit compare equal and cause no
    // repaint.
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == m_fraction && running == m_running)
        return;
    m_fraction = fraction;
    m_running = running;
    update();
}

void CountdownRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so the inset keeps the stroke's outer half inside the
    // widget.
    const QRectF ring = QRectF(rect()).adjusted(kRingStroke, kRingStroke, -kRingStroke, -kRingStroke);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(ring);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), kRingStroke));
    painter.drawEllipse(ring);
    // Clockwise from twelve o'clock; Qt's angles are sixteenths of a degree.
    painter.setPen(QPen(Qt::black, kRingStroke, Qt::SolidLine, Qt::FlatCap));
    // The negative span makes the arc run clockwise: a fraction of 0.25 gives -1440, a quarter
    // turn.
    painter.drawArc(ring, 90 * 16, -int(m_fraction * 360 * 16));
    if (!m_onTap)
        return;
    const QFont font = materialIconFont(kRingIconSize);
    painter.setFont(font);
    const char32_t glyph = m_running ? kPauseGlyph : kPlayGlyph;
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
}

void CountdownRing::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the ring drops the tap.
    if (m_onTap && rect().contains(event->position().toPoint()))
        tk::guarded(m_onTap);
    QWidget::mouseReleaseEvent(event);
}
