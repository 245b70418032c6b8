#include "app/ui/asset_picture.h"

#include <QLabel>
#include <QPixmap>

QLabel* assetPicture(const AssetImage& image, int side)
{
    auto* picture = new QLabel;
    const qreal ratio = picture->devicePixelRatioF();
    QPixmap drawn =
        QPixmap(image.resourcePath()).scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    drawn.setDevicePixelRatio(ratio);
    picture->setPixmap(drawn);
    picture->setFixedSize(side, side);
    return picture;
}
