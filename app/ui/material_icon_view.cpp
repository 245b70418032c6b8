#include "app/ui/material_icon_view.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The family of the system's Material Icons font (fonts-material-design-icons-iconfont).
const QString kIconFamily = QStringLiteral("Material Icons");

} // namespace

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
    QFont font(kIconFamily);
    // The font draws its glyphs on a square em, so the em is the icon's size.
    font.setPixelSize(std::max(1, int(std::lround(m_size))));
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(m_color);
    const char32_t codePoint = m_icon.codePoint;
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
}
