/*
 * Keeps the arc turning only while the widget is visible: showing it starts the ticks, each tick
 * asks for a repaint, and hiding it stops them.
 */
#include "toolkit/widgets/circular_progress_indicator.h"

#include "toolkit/media/theme.h"

#include <QPainter>

namespace tk {

CircularProgressIndicator::CircularProgressIndicator(QWidget* parent)
    : CircularProgressIndicator(theme().primaryColor, parent)
{}

CircularProgressIndicator::CircularProgressIndicator(const QColor& color, QWidget* parent)
    : QWidget(parent), m_arc(color)
{}

QSize CircularProgressIndicator::sizeHint() const
{
    return {ProgressArc::kDiameter, ProgressArc::kDiameter};
}

void CircularProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_arc.paint(painter, rect());
}

void CircularProgressIndicator::showEvent(QShowEvent*)
{
    // The callback may hold `this`: its timer belongs to m_arc and goes with the widget.
    m_arc.start([this] { update(); });
}

void CircularProgressIndicator::hideEvent(QHideEvent*)
{
    m_arc.stop();
}

} // namespace tk
