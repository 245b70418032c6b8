#include "app/ui/picture_or_icon.h"

#include "app/helpers/picture_stand_in_icons.h"
#include "app/ui/material_icon_font.h"

QPixmap pictureOrIconPixmap(const AssetImage& picture, int side, const QColor& glyphColor, qreal ratio)
{
    const std::optional<PictureOrIcon> shown = resolvePicture(picture);
    if (!shown)
        return {};
    if (const auto* icon = std::get_if<MaterialIcon>(&*shown))
        return materialIconPixmap(*icon, side, glyphColor, ratio);
    return QPixmap(picture.resourcePath());
}
