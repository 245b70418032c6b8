#include "app/ui/telegram_link/telegram_link_parts.h"

#include "app/helpers/ui_helper_links.h"
#include "app/ui/asset_picture.h"

namespace telegram_link {

QLabel* logo(int side)
{
    return assetPicture(AssetImage{QStringLiteral("assets/images/telegram.png")}, side);
}

void openOutside(const QWidget* context, const QString& link)
{
    UIHelper::openServerLink(context, link);
}

} // namespace telegram_link
