#include "app/ui/card_box_paint.h"

#include "toolkit/widgets/cached_drawing.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

void paintCardBox(QWidget* widget, double radius, const QColor& border)
{
    const QRect area = widget->contentsRect();
    if (area.isEmpty())
        return;
    const QString key = QStringLiteral("cardBox:%1:%2").arg(radius).arg(border.rgba());
    const QPixmap box = tk::cachedDrawing(key, area.size(), widget->devicePixelRatioF(), [&](QPainter& painter) {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(area.size())).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.fillPath(path, Qt::white);
        painter.setPen(QPen(border, 1));
        painter.drawPath(path);
    });
    QPainter(widget).drawPixmap(area.topLeft(), box);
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
