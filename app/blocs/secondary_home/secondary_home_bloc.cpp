/*
 * Builds the home tile list for each load event, from the stored app settings or from the flavor's
 * built-in tiles. Both routes wait for showTestPassTile, which may ask the server for the user's
 * pass, and drop the test-pass tile when it answers false. Only the built-in route then sorts and
 * filters its tiles. The pass check catches a failed request itself, so the list is still emitted
 * without that tile.
 */
#include "app/blocs/secondary_home/secondary_home_bloc.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/app_settings_helper.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/models/tests/test_pass_data.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"

#include <QDebug>

#include <utility>

namespace {

// An unpaid pass is inactive whatever its expiry, which is then not read at all.
bool isActivePass(const TestPassData& pass)
{
    // An unreadable or missing expiry raises, which hides the tile.
    return pass.isPaid == 1 &&
           !UIHelper::isDatePassed(pass.expiryDate ? pass.expiryDate->toString(Qt::ISODateWithMs) : QString());
}

QList<TileModel> builtInHomeTiles()
{
    const FlavorConfig& config = FlavorConfig::instance();
    // A flavor without a home configuration gets a default-constructed one.
    const SecondaryHomeConfig homeConfig = config.secondaryHomeConfig.value_or(SecondaryHomeConfig());
    QList<TileModel> tiles = DefaultConfig::defaultHomeTiles(homeConfig);
    AppSettingsHelper::handleLocalTileConfiguration(homeConfig, tiles);
    return tiles;
}

void removeTestPassTiles(QList<TileModel>& tiles)
{
    tiles.removeIf([](const TileModel& tile) { return tile.type == TileType::testPass; });
}

} // namespace

SecondaryHomeBloc::SecondaryHomeBloc(NetworkHelper networkHelper)
    : tk::Bloc<SecondaryHomeEvent, SecondaryHomeState>(SecondaryHomeInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadDashBoardTiles>(
        [this](LoadDashBoardTiles event, Emit emit) { return loadDashBoardTiles(std::move(event), std::move(emit)); });
}

QCoro::Task<bool> SecondaryHomeBloc::showTestPassTile(NetworkHelper api,
                                                      std::optional<ConfigurationModel> configuration, bool review)
{
    const LocalRepo repo;
    // Review mode, a missing configuration or a switched-off pass ends here without a request.
    // Past this point `configuration` holds a value.
    if (review || !configuration || configuration->testPassRemoteConfig.TEST_PASS_ENABLED != u"1") {
        (void)repo.setCanPurchaseTestpass(false);
        co_return false;
    }
    try {
        const std::optional<TestPassData> pass = co_await api.loadTestPass();
        if (!pass) {
            (void)repo.setCanPurchaseTestpass(false);
            co_return false;
        }
        // Worked out before anything is stored, so an expiry that raises leaves the stored pass
        // untouched.
        const bool active = isActivePass(*pass);
        (void)repo.setCanPurchaseTestpass(!active);
        (void)repo.setTestpassData(*pass);
        // An active pass shows the tile. Without one it shows only when the setting is "0"; with
        // "1" it stays hidden although the purchasable flag was stored on.
        co_return active || configuration->testPassRemoteConfig.TEST_PASS_TILE_AFTER_PURCHASE == u"0";
    } catch (...) {
        qDebug().noquote() << "Test pass check failed:"
                           << QString::fromStdString(tk::describeError(std::current_exception()));
    }
    (void)repo.setCanPurchaseTestpass(false);
    // Reached only after an exception, as every path through the try returns.
    co_return false;
}

QCoro::Task<> SecondaryHomeBloc::loadDashBoardTiles(LoadDashBoardTiles event, Emit emit)
{
    emit(SecondaryHomeInitial{});
    const bool review = DefaultConfig::inReviewMode();
    // The client is copied into the frame, so the request outlives a
    // controller closed meanwhile; the emitter then drops the outcome.
    const NetworkHelper api = m_networkHelper;
    if (FlavorConfig::instance().enableAppSettings.value_or(false) && !review) {
        // Read before the wait, so settings stored while the pass request runs appear only with
        // the next load.
        QList<TileModel> tiles = LocalRepo().getAppSettingsData();
        // The condition above rules out review mode, hence the literal false.
        if (!co_await showTestPassTile(api, std::move(event.configuration), false))
            removeTestPassTiles(tiles);
        emit(DashboardTilesLoaded{std::move(tiles)});
        co_return;
    }
    QList<TileModel> tiles = builtInHomeTiles();
    if (!co_await showTestPassTile(api, std::move(event.configuration), review))
        removeTestPassTiles(tiles);
    AppSettingsHelper::sortAndFilterTiles(tiles, review);
    emit(DashboardTilesLoaded{std::move(tiles)});
}
