#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/secondary_home/secondary_home_event.h"
#include "app/blocs/secondary_home/secondary_home_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the home tile list: the tiles of the per-user
// app settings, or outside them (and always in review mode) the flavor's
// built-in tiles, shaped by its switches and order. Either way the test-pass
// tile shows only when the configuration offers the pass and the user's pass
// state calls for it; the decision stores whether the user may buy a pass.
// Every load ends in DashboardTilesLoaded.
class SecondaryHomeBloc final : public tk::Bloc<SecondaryHomeEvent, SecondaryHomeState> {
public:
    explicit SecondaryHomeBloc(NetworkHelper networkHelper);

    // Whether the test-pass tile shows, storing the purchasable flag and the
    // user's pass on the way. Any failure hides the tile and stores the flag
    // off.
    [[nodiscard]] static QCoro::Task<bool>
    showTestPassTile(NetworkHelper api, std::optional<ConfigurationModel> configuration, bool review);

private:
    using Emit = tk::Emitter<SecondaryHomeState>;

    QCoro::Task<> loadDashBoardTiles(LoadDashBoardTiles event, Emit emit);

    NetworkHelper m_networkHelper;
};
