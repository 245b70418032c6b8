#include "app/ui/material_icon_font.h"

#include "toolkit/widgets/cached_drawing.h"

#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace {

const QString kMaterialIconFamily = QStringLiteral("Material Icons");

} // namespace

QFont materialIconFont(int pixelSize)
{
    QFont font(kMaterialIconFamily);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

bool materialIconFontInstalled()
{
    // The font database is filled from fontconfig once per process.
    static const bool installed = QFontDatabase::hasFamily(kMaterialIconFamily);
    return installed;
}

void drawMaterialIcon(QPainter& painter, const QRectF& rect, MaterialIcon icon, const QColor& color)
{
    const qreal side = std::min(rect.width(), rect.height());
    if (side <= 0)
        return;
    painter.save();
    if (materialIconFontInstalled()) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(materialIconFont(qRound(side)));
        painter.setPen(color);
        const char32_t codePoint = icon.codePoint;
        painter.drawText(rect, Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(rect.center(), side * 0.3, side * 0.3);
    }
    painter.restore();
}

QPixmap materialIconPixmap(MaterialIcon icon, int side, const QColor& color, qreal ratio)
{
    const QString key =
        QStringLiteral("material-icon:%1:%2").arg(quint32(icon.codePoint), 0, 16).arg(color.rgba(), 8, 16);
    return tk::cachedDrawing(key, {side, side}, ratio, [icon, side, &color](QPainter& painter) {
        drawMaterialIcon(painter, QRectF(0, 0, side, side), icon, color);
    });
}
