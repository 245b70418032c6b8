#pragma once

#include <QList>

struct SecondaryHomeConfig;
struct TileModel;

// Shapes the flavor's built-in home tiles: its switches, then review mode and
// the flavor's custom order.
namespace AppSettingsHelper {

// Takes out the tiles whose show switch is off and puts in the flavor's
// course-filter tiles, each over the entry of its kind or else at the end.
void handleLocalTileConfiguration(const SecondaryHomeConfig& config, QList<TileModel>& tiles);
// In review mode takes out the paid tiles; then, when the flavor has a custom
// sequence, orders the kinds it names first, in its order, and the others by
// their place among the tile kinds. Without a sequence the order is kept.
void sortAndFilterTiles(QList<TileModel>& tiles, bool review);

} // namespace AppSettingsHelper
