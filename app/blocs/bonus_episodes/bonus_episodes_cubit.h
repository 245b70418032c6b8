#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/bonus_episodes/bonus_episodes_state.h"
#include "toolkit/bloc/cubit.h"

#include <qcoro/qcorotask.h>

// The membership flavor's bonus episodes: one course and its video items. A
// load shows the cached copy at once, then the server's, which it caches; a
// failed fetch leaves the cached copy on screen. The review account gets the
// built-in sample set and nothing is fetched or cached for it.
class BonusEpisodesCubit final : public tk::Cubit<BonusEpisodesState> {
public:
    explicit BonusEpisodesCubit(NetworkHelper networkHelper);

    QCoro::Task<> loadBonusEpisodes();

private:
    NetworkHelper m_networkHelper;
};
