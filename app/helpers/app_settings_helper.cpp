/*
 * Edits the caller's list of home tiles in place, in two passes that share one removal helper. The
 * first pass drops the kinds the flavor's config switches off and then puts in its course-filter
 * tiles; the second drops paid tiles in review mode and applies the flavor's custom order. The
 * sort has to come after the first pass, since a filter tile that replaces nothing is appended at
 * the end and reaches its place in the sequence only by being sorted.
 */
#include "app/helpers/app_settings_helper.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/records/secondary_home_config.h"
#include "app/models/home/tile_model.h"

#include <algorithm>

namespace {

// Removes every tile whose kind is listed, duplicates included, and keeps the order of the rest.
// An empty list of kinds removes nothing.
void removeTileKinds(QList<TileModel>& tiles, const QList<TileType>& kinds)
{
    tiles.removeIf([&kinds](const TileModel& tile) { return kinds.contains(tile.type); });
}

} // namespace

// Removal runs before the filters are put in, so a filter tile of a hidden kind still appears: its
// old entry is gone, and the new one is appended at the end.
void AppSettingsHelper::handleLocalTileConfiguration(const SecondaryHomeConfig& config, QList<TileModel>& tiles)
{
    removeTileKinds(tiles, config.hiddenTiles);
    // The switches work on top of hiddenTiles: a kind listed there is already gone, and a switch
    // that is on does not bring it back.
    if (!config.showMarketNews)
        removeTileKinds(tiles, {TileType::marketNews});
    if (!config.showStockTracker)
        removeTileKinds(tiles, {TileType::stockTracker});
    // Filters are applied in config order. When two of them share a kind, the later one finds the
    // tile the earlier one placed and overwrites it, so one kind yields one filter tile.
    for (const SecondaryHomeConfig::FolderFilterTile& filter : config.folderFilters) {
        // examId is filled in for the next call only, which builds the screen from this tile, and
        // is cleared right after. Clearing it before that call would leave the screen without its
        // exam.
        TileModel tile{.title = filter.title, .type = filter.type, .examId = filter.examId};
        tile.screen = DefaultConfig::getFolderFilterScreen(tile);
        // The screen alone carries the exam: the record stays as the table makes it.
        tile.examId.reset();
        // Matches by kind alone and stops at the first hit, so a further tile of the same kind
        // later in the list stays as it was.
        const auto same = std::find_if(tiles.begin(), tiles.end(),
                                       [&filter](const TileModel& each) { return each.type == filter.type; });
        // Replacing in place keeps the position the built-in tile had. The iterator is used before
        // anything is appended, as push_back may reallocate the list and invalidate it.
        if (same != tiles.end())
            *same = std::move(tile);
        else
            tiles.push_back(std::move(tile));
    }
}

void AppSettingsHelper::sortAndFilterTiles(QList<TileModel>& tiles, bool review)
{
    // Done ahead of the early return below, so paid tiles go in review mode even for a flavor
    // without a custom sequence.
    if (review)
        removeTileKinds(tiles, DefaultConfig::paidTiles());
    // An unset sequence and an empty one are treated alike: both come out as an empty list and
    // leave the order untouched.
    const QList<TileType> sequence = FlavorConfig::instance().customTileSequence.value_or(QList<TileType>());
    if (sequence.isEmpty())
        return;
    // Kinds the sequence names come first, by their first place in it; the
    // others follow by their place among the kinds.
    const auto rank = [&sequence](TileType type) {
        // indexOf gives the first match, or -1 for a kind the sequence does not name. A kind
        // listed twice therefore counts at its earlier place.
        const qsizetype placed = sequence.indexOf(type);
        // Pairs compare by their first member, then by the second, so each named kind (0, place)
        // comes before each unnamed one (1, enum value). With the sequence {C, A} and enum values
        // A=0, B=1, C=2, the ranks are C (0, 0), A (0, 1) and B (1, 1), giving C, A, B. The int
        // casts give both branches the same pair type, which the conditional needs.
        return placed >= 0 ? std::pair(0, int(placed)) : std::pair(1, int(type));
    };
    // Tiles of one kind have equal rank, and the stable sort keeps them in the order they had;
    // std::sort would not promise that.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&rank](const TileModel& a, const TileModel& b) { return rank(a.type) < rank(b.type); });
}
