#include "app/config/default_config.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/home/tile_model.h"

#include <QWidget>

namespace {

bool tileLinksOpenOutside()
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    return configuration && configuration->basicRemoteConfig.OPEN_TILE_URL_IN_EXTERNAL == u"1";
}

} // namespace

QCoro::Task<> DefaultConfig::handleTilesNavigation(QWidget* context, TileModel tile)
{
    const std::optional<ScreenRequest> screen =
        tile.remote ? getScreenByTileTypeForRemoteAppSettings(tile) : tile.screen;
    if (!screen)
        co_return;
    if (tile.type == TileType::webview && screen->id == ScreenId::MyWebView && tileLinksOpenOutside()) {
        const QString url = screen->arguments.value(0).toString();
        if (url.isEmpty())
            UIHelper::showMessage(context, QStringLiteral("No URL found"));
        else
            UIHelper::openLinks(context, url);
        co_return;
    }
    moveTo(context, ScreenFactories::shared().make(*screen));
}
