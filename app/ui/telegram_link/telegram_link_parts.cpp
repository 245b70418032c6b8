#include "app/ui/telegram_link/telegram_link_parts.h"

#include "app/helpers/asset_image.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "toolkit/json/format_error.h"

#include <QLabel>
#include <QPixmap>

namespace telegram_link {

QLabel* logo(int side)
{
    auto* picture = new QLabel;
    const qreal ratio = picture->devicePixelRatioF();
    QPixmap drawn = QPixmap(AssetImage{QStringLiteral("assets/images/telegram.png")}.resourcePath())
                        .scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    drawn.setDevicePixelRatio(ratio);
    picture->setPixmap(drawn);
    picture->setFixedSize(side, side);
    return picture;
}

void openOutside(const QWidget* context, const QString& link)
{
    try {
        UIHelper::openLinks(context, link);
    } catch (const tk::FormatError&) {
        UIHelper::showMessage(context, UIHelper::couldNotOpen(link));
    }
}

} // namespace telegram_link
