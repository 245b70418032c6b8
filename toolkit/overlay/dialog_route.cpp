#include "toolkit/overlay/dialog_route.h"

#include "toolkit/media/theme.h"
#include "toolkit/widgets/cached_drawing.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tk {
namespace {

// The height `widget` wants at `width`.
int heightFor(const QWidget& widget, int width)
{
    return widget.hasHeightForWidth() ? widget.heightForWidth(width) : widget.sizeHint().height();
}

} // namespace

DialogRoute::DialogRoute(QWidget* content, DialogOptions options)
    : PopupRoute(content, options.barrierDismissible), m_options(options)
{}

QRect DialogRoute::contentGeometry() const
{
    const QRect available = rect().adjusted(kHorizontalInset, kVerticalInset, -kHorizontalInset, -kVerticalInset);
    if (!content() || available.isEmpty())
        return {};
    const int width =
        std::clamp(content()->sizeHint().width(), std::min(kMinWidth, available.width()), available.width());
    const int height = std::min(heightFor(*content(), width), available.height());
    QRect geometry(0, 0, width, height);
    geometry.moveCenter(available.center());
    return geometry;
}

void DialogRoute::paintSurface(QPainter& painter)
{
    const Theme& current = theme();
    const QColor color = m_options.backgroundColor.isValid()
                             ? m_options.backgroundColor
                             : surfaceColor(current.dialogBackgroundColor, current.dialogSurfaceTint, kDialogElevation);
    const QRect geometry = contentGeometry();
    const int radius = m_options.cornerRadius;
    // Dialogs of one size come up again and again (a loader for every
    // request); smoothing their corners is most of what drawing them costs.
    const QString key = QStringLiteral("tk-dialog-surface:%1:%2").arg(color.rgba()).arg(radius);
    const QPixmap surface = cachedDrawing(key, geometry.size(), devicePixelRatioF(), [&](QPainter& drawing) {
        drawing.setPen(Qt::NoPen);
        drawing.setBrush(color);
        drawing.drawRoundedRect(QRectF(QPointF(0, 0), geometry.size()), radius, radius);
    });
    painter.drawPixmap(geometry.topLeft(), surface);
}

} // namespace tk
