#include "app/ui/picture_or_icon.h"

#include "app/config/flavor_config.h"
#include "app/helpers/picture_stand_in_icons.h"
#include "app/ui/material_icon_font.h"
#include "toolkit/color/qcolor.h"

#include <QLabel>

QPixmap pictureOrIconPixmap(const AssetImage& picture, int side, const QColor& glyphColor, qreal ratio)
{
    const std::optional<PictureOrIcon> shown = resolvePicture(picture);
    if (!shown)
        return {};
    if (const auto* icon = std::get_if<MaterialIcon>(&*shown))
        return materialIconPixmap(*icon, side, glyphColor, ratio);
    return QPixmap(picture.resourcePath());
}

QColor listActionIconColor()
{
    return tk::toQColor(FlavorConfig::instance().primaryColor.value_or(tk::Color(kListInfoIconColor)));
}

// Only the picture is stretched with the label. The icon keeps its `iconSide` and is drawn at the
// label's own pixel ratio, so it stays sharp on a dense screen.
QLabel* pictureOrIconLabel(const AssetImage& picture, int iconSide, const QColor& glyphColor, QWidget* parent)
{
    auto* label = new QLabel(parent);
    const std::optional<PictureOrIcon> shown = resolvePicture(picture);
    if (!shown)
        return label;
    if (const auto* icon = std::get_if<MaterialIcon>(&*shown)) {
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(materialIconPixmap(*icon, iconSide, glyphColor, label->devicePixelRatioF()));
        return label;
    }
    label->setScaledContents(true);
    label->setPixmap(QPixmap(picture.resourcePath()));
    return label;
}
