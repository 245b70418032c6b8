#include "app/ui/prepared_line.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTransform>

QStaticText preparedLine(const QString& text, const QFont& font)
{
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    line.prepare(QTransform(), font);
    return line;
}

void drawPreparedLine(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QStaticText& line)
{
    const QSizeF size = line.size();
    double x = area.left();
    if (alignment & Qt::AlignRight)
        x = area.left() + area.width() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    const double y = alignment & Qt::AlignVCenter ? area.top() + (area.height() - size.height()) / 2 : area.top();
    painter.drawStaticText(QPointF(x, y), line);
}
