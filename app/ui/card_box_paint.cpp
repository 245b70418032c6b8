#include "app/ui/card_box_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void paintCardBox(QWidget* widget, double radius, const QColor& border)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(box, Qt::white);
    painter.setPen(QPen(border, 1));
    painter.drawPath(box);
}
