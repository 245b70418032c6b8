#include "app/ui/card_box_paint.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

namespace {

// The card box of a size, drawn once: the cards of a list share their size,
// and smoothing the rounded edge is most of what painting a card costs.
QPixmap cardBox(QSize size, qreal ratio, double radius, const QColor& border)
{
    const QString key = QStringLiteral("cardBox:%1x%2@%3:%4:%5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(radius)
                            .arg(border.rgba());
    QPixmap box;
    if (QPixmapCache::find(key, &box))
        return box;
    box = QPixmap(size * ratio);
    box.setDevicePixelRatio(ratio);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, Qt::white);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
    painter.end();
    QPixmapCache::insert(key, box);
    return box;
}

} // namespace

void paintCardBox(QWidget* widget, double radius, const QColor& border)
{
    const QRect area = widget->contentsRect();
    if (area.isEmpty())
        return;
    QPainter(widget).drawPixmap(area.topLeft(), cardBox(area.size(), widget->devicePixelRatioF(), radius, border));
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
