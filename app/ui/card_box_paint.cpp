#include "app/ui/card_box_paint.h"

#include "toolkit/widgets/cached_drawing.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

QPixmap cardBoxPicture(QSize size, qreal ratio, double radius, const QColor& border)
{
    // The cards of a list ask for a few boxes in turn (one height per kind of
    // card); naming them for the pixmap cache would cost more than blending
    // their rims.
    static tk::DrawnPictures<double, QRgb> drawn;
    return drawn.picture({radius, border.rgba()}, size, ratio, [&](QPainter& painter) {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.fillPath(path, Qt::white);
        painter.setPen(QPen(border, 1));
        painter.drawPath(path);
    });
}

void drawCardPicture(QPainter& painter, QPoint at, const QPixmap& box, double radius)
{
    const qreal ratio = box.devicePixelRatio();
    const QRect area(at, box.deviceIndependentSize().toSize());
    // At a fractional pixel ratio the parts would not meet on whole pixels.
    const int rim = int(std::ceil(radius)) + 2;
    const QRect inside = area.adjusted(rim, rim, -rim, -rim);
    if (inside.isEmpty() || ratio != std::floor(ratio)) {
        painter.drawPixmap(at, box);
        return;
    }
    painter.fillRect(inside, Qt::white);
    const QRect strips[] = {
        {area.left(), area.top(), area.width(), rim},
        {area.left(), inside.bottom() + 1, area.width(), rim},
        {area.left(), inside.top(), rim, inside.height()},
        {inside.right() + 1, inside.top(), rim, inside.height()},
    };
    for (const QRect& strip : strips) {
        const QRect source = strip.translated(-area.topLeft());
        painter.drawPixmap(strip, box, QRect(source.topLeft() * int(ratio), source.size() * int(ratio)));
    }
}

void paintCardBox(QWidget* widget, double radius, const QColor& border)
{
    const QRect area = widget->contentsRect();
    if (area.isEmpty())
        return;
    QPainter painter(widget);
    drawCardPicture(painter, area.topLeft(), cardBoxPicture(area.size(), widget->devicePixelRatioF(), radius, border),
                    radius);
}

namespace {

// Paints its widget's card box as the widget's paint event starts, before
// the widget's own painting and its children's.
class CardBoxBehind final : public QObject {
public:
    CardBoxBehind(QWidget* widget, double radius, const QColor& border)
        : QObject(widget), m_radius(radius), m_border(border)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent())
            paintCardBox(static_cast<QWidget*>(watched), m_radius, m_border);
        return false;
    }

private:
    double m_radius;
    QColor m_border;
};

} // namespace

void paintCardBoxBehind(QWidget* widget, double radius, const QColor& border)
{
    new CardBoxBehind(widget, radius, border);
}
