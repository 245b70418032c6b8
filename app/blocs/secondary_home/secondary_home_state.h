#pragma once

#include "app/models/home/tile_model.h"

#include <QList>

#include <variant>

// Before the first list, and at the start of every load.
struct SecondaryHomeInitial {
    bool operator==(const SecondaryHomeInitial&) const = default;
};
struct DashboardTilesLoaded {
    QList<TileModel> tiles;
    bool operator==(const DashboardTilesLoaded&) const = default;
};

using SecondaryHomeState = std::variant<SecondaryHomeInitial, DashboardTilesLoaded>;
