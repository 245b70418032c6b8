/*
 * Paints the rounded card and its shadow, and sets up the nested layouts that put a card inside an
 * owner widget.
 */
#include "app/screens/test_series/result_card.h"

#include <QPainter>
#include <QPainterPath>

ResultCard::ResultCard(double radius, int elevation, QWidget* parent)
    : QWidget(parent), m_radius(radius), m_elevation(elevation)
{
    // The extra bottom margin keeps children off the shadow strip.
    setContentsMargins(2, 2, 2, 2 + elevation);
}

void ResultCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With elevation 5 the box ends 6 px above the widget's bottom, and the lowest shadow copy
    // ends 1 px above it.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1 - m_elevation);
    QPainterPath path;
    path.addRoundedRect(box, m_radius, m_radius);
    painter.setPen(Qt::NoPen);
    for (int spread = m_elevation; spread >= 1; --spread) {
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawPath(path.translated(0, spread));
    }
    painter.setBrush(Qt::white);
    painter.setPen(QColor(0, 0, 0, 18));
    painter.drawPath(path);
}

QBoxLayout* placeResultCard(QWidget* owner, double radius, int elevation, const QMargins& padding, int spacing,
                            QBoxLayout::Direction direction)
{
    // `owner` must not have a layout yet, as Qt refuses a second one.
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new ResultCard(radius, elevation);
    outer->addWidget(card);
    auto* layout = new QBoxLayout(direction, card);
    layout->setContentsMargins(padding);
    layout->setSpacing(spacing);
    return layout;
}
