/*
 * Defines the stages of a bonus episodes load as comparable values in one variant, the type
 * BonusEpisodesCubit emits.
 */
#pragma once

#include "app/models/video/bonus_episodes.h"

#include <variant>

struct BonusEpisodesInitial {
    bool operator==(const BonusEpisodesInitial&) const = default;
};
struct LoadingBonusEpisodes {
    bool operator==(const LoadingBonusEpisodes&) const = default;
};
// Can come twice in one load, first with the stored copy and then with the server's.
struct BonusEpisodesLoaded {
    BonusEpisodes episodes;
    bool operator==(const BonusEpisodesLoaded&) const = default;
};
// Nothing to show: the fetch failed and nothing was cached.
struct BonusEpisodesError {
    bool operator==(const BonusEpisodesError&) const = default;
};

using BonusEpisodesState =
    std::variant<BonusEpisodesInitial, LoadingBonusEpisodes, BonusEpisodesLoaded, BonusEpisodesError>;
