#include "app/helpers/plain_link_screens.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"

#include <QVariantMap>

namespace PlainLinkScreens {

void openVideo(const QWidget* context, const QString& url)
{
    moveTo(context, ScreenFactories::shared().make({ScreenId::GeneralVideoPlayer, {url, true, false}}));
}

void openPdf(const QWidget* context, const QString& url, const QString& saveFlag)
{
    const QVariantMap others{{QStringLiteral("thumbnail"), QString()},
                             {QStringLiteral("name"), QStringLiteral("Others")},
                             {QStringLiteral("type"), QStringLiteral("others")}};
    moveTo(context,
           ScreenFactories::shared().make({ScreenId::MyPDFViewer, {others, QString(), QString(), url, saveFlag}}));
}

} // namespace PlainLinkScreens
