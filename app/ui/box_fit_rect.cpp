#include "app/ui/box_fit_rect.h"

#include <algorithm>

QRectF fittedRect(BoxFit fit, QSizeF picture, QRectF box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const double toWidth = box.width() / picture.width();
    const double toHeight = box.height() / picture.height();
    QSizeF size;
    switch (fit) {
    case BoxFit::Fill:
        return box;
    case BoxFit::Contain:
        size = picture * std::min(toWidth, toHeight);
        break;
    case BoxFit::Cover:
        size = picture * std::max(toWidth, toHeight);
        break;
    case BoxFit::FitWidth:
        size = picture * toWidth;
        break;
    case BoxFit::FitHeight:
        size = picture * toHeight;
        break;
    case BoxFit::None:
        size = picture;
        break;
    case BoxFit::ScaleDown:
        size = picture * std::min({1.0, toWidth, toHeight});
        break;
    }
    QRectF placed(QPointF(), size);
    placed.moveCenter(box.center());
    return placed;
}
