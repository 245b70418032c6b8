#include "app/ui/sliding_segmented_control.h"

#include "toolkit/media/theme.h"
#include "toolkit/time/animation.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace {

const QColor kTrackColor(0xF5, 0xF5, 0xF5);
const QColor kThumbColor(0x00, 0x00, 0x00);
const QColor kSelectedText(0xFF, 0xFF, 0xFF);
const QColor kOtherText(0x9E, 0x9E, 0x9E);
constexpr double kTrackRadius = 8;
constexpr double kThumbRadius = 6;
// Between the track's edge and the thumb.
constexpr double kTrackPadding = 2;
constexpr double kFontSize = 15;
// Beside each label in a segment's preferred width.
constexpr int kLabelRoom = 24;
// The thumb's shadow: black at 30 %, blurred over 4, spread by 1, 2 down.
constexpr double kShadowAlpha = 0.3;
constexpr double kShadowBlur = 4;
constexpr double kShadowSpread = 1;
constexpr double kShadowOffsetY = 2;
// How many rings approximate the shadow's blur.
constexpr int kShadowRings = 4;

// Starts slowly and arrives at full speed, as the toolkit's ease-in curve.
QEasingCurve easeIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void paintShadow(QPainter& painter, const QRectF& thumb)
{
    const QRectF base =
        thumb.adjusted(-kShadowSpread, -kShadowSpread, kShadowSpread, kShadowSpread).translated(0, kShadowOffsetY);
    // Rings growing outwards, each a little fainter, add up to a soft edge.
    for (int ring = kShadowRings; ring >= 1; --ring) {
        const double grow = kShadowBlur * ring / kShadowRings / 2;
        QColor color = Qt::black;
        color.setAlphaF(float(kShadowAlpha / kShadowRings));
        painter.setBrush(color);
        painter.drawRoundedRect(base.adjusted(-grow, -grow, grow, grow), kThumbRadius + grow, kThumbRadius + grow);
    }
}

} // namespace

SlidingSegmentedControl::SlidingSegmentedControl(QStringList labels, QWidget* parent)
    : QWidget(parent), m_labels(std::move(labels))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tk::setThemeFont(this, kFontSize, QFont::ExtraBold);
    setCursor(Qt::PointingHandCursor);
}

SlidingSegmentedControl::~SlidingSegmentedControl() = default;

void SlidingSegmentedControl::setCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    const double from = m_thumb;
    const double to = index;
    m_slide.reset();
    if (!animated) {
        m_thumb = to;
        update();
        return;
    }
    m_slide = std::make_unique<tk::Animation>(
        kThumbDuration,
        [this, from, to, curve = easeIn()](double progress) {
            m_thumb = from + (to - from) * curve.valueForProgress(progress);
            update();
        },
        [] {});
    m_slide->start();
}

QSize SlidingSegmentedControl::sizeHint() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& label : m_labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return {count() * (widest + kLabelRoom), kHeight};
}

QSize SlidingSegmentedControl::minimumSizeHint() const
{
    return {0, kHeight};
}

QRectF SlidingSegmentedControl::segmentRect(double position) const
{
    const QRectF inner = QRectF(rect()).adjusted(kTrackPadding, kTrackPadding, -kTrackPadding, -kTrackPadding);
    const double width = count() > 0 ? inner.width() / count() : 0;
    return {inner.left() + position * width, inner.top(), width, inner.height()};
}

int SlidingSegmentedControl::segmentAt(QPointF point) const
{
    for (int index = 0; index < count(); ++index)
        if (segmentRect(index).contains(point))
            return index;
    return -1;
}

void SlidingSegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTrackColor);
    painter.drawRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
    if (count() == 0)
        return;

    const QRectF thumb = segmentRect(m_thumb);
    paintShadow(painter, thumb);
    painter.setBrush(kThumbColor);
    painter.drawRoundedRect(thumb, kThumbRadius, kThumbRadius);

    const QFontMetrics& metrics = fontMetrics();
    for (int index = 0; index < count(); ++index) {
        const QRectF segment = segmentRect(index);
        painter.setPen(index == m_current ? kSelectedText : kOtherText);
        painter.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine,
                         metrics.elidedText(m_labels[index], Qt::ElideRight, int(segment.width())));
    }
}

void SlidingSegmentedControl::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton ? segmentAt(event->position()) : -1;
    event->accept();
}

void SlidingSegmentedControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const int pressed = std::exchange(m_pressed, -1);
    if (event->button() != Qt::LeftButton || pressed < 0 || segmentAt(event->position()) != pressed)
        return;
    if (pressed == m_current)
        return;
    setCurrentIndex(pressed);
    Q_EMIT segmentChosen(pressed);
}
