#include "app/ui/ruler_picker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kRulerTick(0xBD, 0xBD, 0xBD);
const QColor kRulerMarker(0x21, 0x96, 0xF3);
constexpr int kRulerMarkerWidth = 5;
constexpr int kRulerMarkerHeight = 50;
constexpr int kRulerLongTick = 40;
constexpr int kRulerShortTick = 20;
// One wheel notch is 120 eighths of a degree.
constexpr int kRulerWheelNotch = 120;

qint64 rulerTenths(double value)
{
    return std::isfinite(value) ? std::llround(value * 10) : 0;
}

} // namespace

RulerPicker::RulerPicker(double endMark, double value, QWidget* parent)
    : QWidget(parent), m_endTenths(std::max<qint64>(0, rulerTenths(endMark)))
{
    setObjectName(QStringLiteral("rulerPicker"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setCursor(Qt::SizeHorCursor);
    m_tenths = std::clamp<qint64>(rulerTenths(value), 0, m_endTenths);
}

void RulerPicker::setValue(double value)
{
    setTenths(rulerTenths(value));
}

void RulerPicker::setTenths(qint64 tenths)
{
    tenths = std::clamp<qint64>(tenths, 0, m_endTenths);
    if (tenths == m_tenths)
        return;
    m_tenths = tenths;
    update();
    Q_EMIT valueChanged(value());
}

QSize RulerPicker::sizeHint() const
{
    return {400, kHeight};
}

void RulerPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int centre = width() / 2;
    // Only the tenths that fall inside the widget are drawn.
    const qint64 reach = width() / (2 * kTickSpacing) + 1;
    const qint64 first = std::max<qint64>(0, m_tenths - reach);
    const qint64 last = std::min(m_endTenths, m_tenths + reach);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (qint64 tick = first; tick <= last; ++tick) {
        const int x = centre + int(tick - m_tenths) * kTickSpacing;
        const bool whole = tick % 10 == 0;
        painter.setPen(QPen(kRulerTick, whole ? 2 : 1));
        painter.drawLine(x, 0, x, whole ? kRulerLongTick : kRulerShortTick);
        if (whole) {
            const QRect label(x - 30, kRulerLongTick + 6, 60, 20);
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(tick / 10));
        }
    }
    painter.fillRect(centre - kRulerMarkerWidth / 2, 0, kRulerMarkerWidth, kRulerMarkerHeight, kRulerMarker);
}

void RulerPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragX = qRound(event->position().x());
    m_dragTenths = m_tenths;
    event->accept();
}

void RulerPicker::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragX)
        return QWidget::mouseMoveEvent(event);
    // The ruler follows the pointer: dragging it left brings higher marks
    // under the marker.
    const int moved = qRound(event->position().x()) - *m_dragX;
    setTenths(m_dragTenths - moved / kTickSpacing);
    event->accept();
}

void RulerPicker::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragX.reset();
    QWidget::mouseReleaseEvent(event);
}

void RulerPicker::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    m_wheelRest += angle.x() != 0 ? angle.x() : angle.y();
    const int steps = m_wheelRest / (kRulerWheelNotch / 4);
    m_wheelRest -= steps * (kRulerWheelNotch / 4);
    if (steps != 0)
        setTenths(m_tenths - steps);
    event->accept();
}

void RulerPicker::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        setTenths(m_tenths - 1);
        break;
    case Qt::Key_Right:
        setTenths(m_tenths + 1);
        break;
    case Qt::Key_PageDown:
        setTenths(m_tenths - 10);
        break;
    case Qt::Key_PageUp:
        setTenths(m_tenths + 10);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}
