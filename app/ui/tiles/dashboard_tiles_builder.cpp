/*
 * Maps the state of SecondaryHomeBloc to a widget through a BlocBuilder, looking up the flavor's
 * tile design each time a non-empty list is built.
 */
#include "app/ui/tiles/dashboard_tiles_builder.h"

#include "app/blocs/secondary_home/secondary_home_bloc.h"
#include "app/config/flavor_config.h"
#include "app/ui/loading.h"
#include "app/ui/tiles/tile_grid.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

namespace {

TileDesign flavorTileDesign()
{
    // A flavor without a theme falls back to themeOne, so there is a position to look up.
    return tileDesignForTheme(position(FlavorConfig::instance().theme.value_or(Themes::themeOne)));
}

} // namespace

DashboardTilesBuilder::DashboardTilesBuilder(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("DashboardTilesBuilder"));
}

QWidget* DashboardTilesBuilder::build()
{
    return new tk::BlocBuilder(tk::read<SecondaryHomeBloc>(this), [](const SecondaryHomeState& state, QWidget*) {
        const auto* loaded = std::get_if<DashboardTilesLoaded>(&state);
        // The casts give all branches the one return type QWidget*, which the lambda's deduced
        // type requires.
        if (!loaded)
            return static_cast<QWidget*>(new Loading);
        if (loaded->tiles.isEmpty()) {
            auto* nothing = new QWidget;
            nothing->setFixedHeight(0);
            return nothing;
        }
        return static_cast<QWidget*>(new TileGrid(loaded->tiles, flavorTileDesign()));
    });
}
