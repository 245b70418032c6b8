#include "toolkit/overlay/dialog_route.h"

#include "toolkit/media/theme.h"

#include <QPainter>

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
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_options.backgroundColor.isValid()
                         ? m_options.backgroundColor
                         : surfaceColor(current.dialogBackgroundColor, current.dialogSurfaceTint, kDialogElevation));
    painter.drawRoundedRect(contentGeometry(), m_options.cornerRadius, m_options.cornerRadius);
}

} // namespace tk
