#include "app/helpers/asset_helper_widgets.h"

#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "toolkit/color/qcolor.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

// The toolkit's icon colour where a flavor names none.
constexpr tk::Color kAssetIconColor{0xFF000000};

QIcon tintedIcon(const AssetImage& image)
{
    QPixmap pixmap(image.resourcePath());
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(),
                         tk::toQColor(FlavorConfig::instance().homeAppBarIconColor.value_or(kAssetIconColor)));
    }
    return QIcon(pixmap);
}

} // namespace

namespace AssetHelper {

// Never destroyed: a pixmap must not outlive the application object, which
// goes before static objects do.
const QIcon& searchIcon()
{
    static const QIcon* const icon = new QIcon(tintedIcon(flavorImage(QStringLiteral("search.png"))));
    return *icon;
}

const QIcon& notificationIcon()
{
    static const QIcon* const icon = new QIcon(tintedIcon(flavorImage(QStringLiteral("notification.png"))));
    return *icon;
}

const QIcon& drawerIcon()
{
    static const QIcon* const icon = new QIcon(tintedIcon(flavorImage(QStringLiteral("drawerIcon.png"))));
    return *icon;
}

CommonAppBar* commonAppBar(CommonAppBar::Properties properties)
{
    return new CommonAppBar(std::move(properties));
}

} // namespace AssetHelper
