#include "app/ui/material_icon_view.h"

#include "app/ui/material_icon_font.h"

#include <QPainter>

#include <cmath>

MaterialIconView::MaterialIconView(MaterialIcon icon, double size, const QColor& color, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_size(size), m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MaterialIconView::sizeHint() const
{
    const int side = int(std::lround(m_size));
    return {side, side};
}

void MaterialIconView::paintEvent(QPaintEvent*)
{
    QRectF square(0, 0, m_size, m_size);
    square.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    drawMaterialIcon(painter, square, m_icon, m_color);
}
