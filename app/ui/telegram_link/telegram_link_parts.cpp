#include "app/ui/telegram_link/telegram_link_parts.h"

#include "app/helpers/asset_image.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "toolkit/json/format_error.h"
#include "toolkit/net/url_policy.h"

#include <QLabel>
#include <QPixmap>
#include <QUrl>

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
    // The server writes these links: only a web page over https (or the
    // demo's loopback http) leaves the app, never a link that starts a
    // desktop program or goes out in the clear.
    if (!tk::isAllowedUrl(QUrl(link))) {
        UIHelper::showMessage(context, UIHelper::couldNotOpen(link));
        return;
    }
    try {
        UIHelper::openLinks(context, link);
    } catch (const tk::FormatError&) {
        UIHelper::showMessage(context, UIHelper::couldNotOpen(link));
    }
}

} // namespace telegram_link
